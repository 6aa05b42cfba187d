// Cash and diamonds found in the world. They are offered on the claim button first, and paid later.
#pragma once

#include "world/prelude.h"

namespace world {

class Pickups : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  // The two notices of a gain. Each pivot carries a `CanvasGroup`.
  Ref<GameObject> generalCashParent;
  Ref<RectTransform> generalCashPivot;
  Ref<Text> generalCashLabel;
  Ref<GameObject> diamondCollectParent;
  Ref<RectTransform> diamondCollectPivot;
  Ref<Text> diamondBonussText;
  AudioClipPtr cashClip;
  AudioClipPtr diamondClip;

  void GeneralCash(int cash);
  void DiamondCollect(const std::string& diamondID);
  /// Pays `cash`, `add` times over.
  void AddCash(int cash, int add);
  /// Pays `add` diamonds, and keeps that one from coming back.
  void AddDiamond(const std::string& diamondID, int add);
  void DisableGeneralCash() { Hide(generalCashParent); }
  void DisableDiamond() { Hide(diamondCollectParent); }
  void DestructedProp(int /*bountyPower*/) {}

 private:
  void Settle(Ref<GameObject> notice, RectTransform& pivot, void (Pickups::*hide)());
};

}  // namespace world
