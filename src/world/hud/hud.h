// The readouts of the driving screen: money, speed, gear, nitro, health and fuel, and their units.
#pragma once

#include "world/prelude.h"

namespace world {

class Hud : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  Ref<Text> cashText;
  Ref<Text> diamondText;
  Ref<Text> speedLabel;
  Ref<Text> gearLabel;

  std::vector<Ref<Text>> KMLabels;   ///< Every label of the distance unit.
  std::vector<Ref<Text>> KMHLabels;  ///< Every label of the speed unit.
  Ref<Image> kmButton;
  Ref<Image> mileButton;
  Color controllerActivatedColor = kWhite;
  Color controllercolor = kGrey;
  float mileMultiplier = 1;

  // Three nitro bars of 100 units each, and their fills.
  Ref<Image> nosTankRate;
  Ref<Image> nosTankRateTwo;
  Ref<Image> nosTankRateThree;
  float nosTankOne = 0;
  float nosTankTwo = 0;
  float nosTankThree = 0;
  Ref<GameObject> nosParent;

  Ref<Image> sliderHp;
  Ref<Text> rePairHp;
  Ref<Animator> animHpCar;  ///< "Play".
  Ref<Image> sliderGas;
  std::array<Sprite, 2> sprSliderGas;  ///< Low on fuel, and normal.
  Ref<Animator> animIconGas;           ///< "IconBlink" and "IconIdle".

  Ref<GameObject> freeroamParent;  ///< The widgets of free roam.

  // The pause screen's top bar.
  Ref<GameObject> topBarParent;
  Ref<Text> cashLabel;
  Ref<Text> diamondLabel;

  void UseKM();
  void UseMile();
  void UpdateTopBar();
  void FlashHealth();
  void DisableExtraNosLabel() {}

  void Awake();
  void Start();
  void UpdateReadouts();
  void UpdateNitroBars();
  void UpdateGauges();

 private:
  void UseUnit(bool miles);
};

/// Holders of widgets, without behaviour.
class UpBarKeeper : public Component {
 public:
  Ref<Text> cashLabel;
  Ref<Text> XPLabel;
  Ref<Text> diamondLabel;
  Ref<Text> title;
  Ref<Text> leagueNumber;
  Ref<Image> leagueTexture;
};

class SpeedometerKeeper : public Component {
 public:
  Ref<Transform> speedArrow;
  Ref<Transform> rpmArrow;
};

}  // namespace world
