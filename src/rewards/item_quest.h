// One row of the daily-quests screen.
#pragma once

#include "world/prelude.h"

namespace rewards {

class ItemQuest : public Component {
 public:
  // The look of an open row, and of a claimed one.
  std::array<Sprite, 2> sprBg;
  std::array<Sprite, 2> sprCash;
  std::array<Sprite, 2> sprDiamond;
  std::array<Sprite, 2> sprBgMoney;
  Ref<Image> imageBg;
  Ref<Image> imageMoney;
  Ref<Image> imageBgMoney;

  Ref<Text> txtNameQuest;
  Ref<Text> txtMoney;
  Ref<GameObject> objClaimBtn;
  Ref<GameObject> objComplete;
  Ref<GameObject> objSlider;
  Ref<Image> imageSlider;
  Ref<Text> txtCurrent;
  Ref<Text> txtTarget;

  int index = 0;  ///< Of its quest in the record.
  Money money = Money::cash;
  int countMoney = 0;

  void Init(bool _isClaim, int _index);
  /// Pays the quest, once. Without `isAll` it opens a pop-up of its own.
  void Claim(bool isAll);
};

}  // namespace rewards
