/*
 * Fills a row from today's quest at `index` and settles its claim. `Init` copies the reward into
 * the row, so it must run before `Claim`, which records the claim, pays through the screen and
 * redraws the row as claimed.
 */
#include "rewards/item_quest.h"

#include "core/records/data_game_manager.h"
#include "rewards/ui_daily_quest.h"
#include "rewards/ui_quest.h"

namespace rewards {

void ItemQuest::Init(bool _isClaim, int _index) {
  index = _index;
  const DataQuest& quest = DataGameManager::Today().ListDataQuest.at(index);
  money = quest.Money;
  countMoney = quest.CountBonus;
  txtNameQuest->text = DataGameManager::Instance->dataDailyQuest->GetNameQuest(quest.Type);
  txtMoney->text = std::to_string(countMoney);

  const int look = _isClaim ? 1 : 0;
  imageBg->sprite = sprBg[look];
  imageBgMoney->sprite = sprBgMoney[look];
  imageMoney->sprite = (money == Money::cash ? sprCash : sprDiamond)[look];
  imageMoney->SetNativeSize();

  const bool reached = quest.Current >= quest.Target;
  // Exactly one of the three shows: a claimed quest its tick, a reached one the button, an
  // unfinished one the slider.
  SetShown(objComplete, _isClaim);
  SetShown(objClaimBtn, !_isClaim && reached);
  SetShown(objSlider, !_isClaim && !reached);
  imageSlider->SetFillAmount(quest.Current / quest.Target);
  txtCurrent->text = CountsMetres(quest.Type) ? FormatFixed(quest.Current, 2) + "M"
                                              : QuestAmount(quest.Type, quest.Current);
  txtTarget->text = QuestAmount(quest.Type, quest.Target);
}

void ItemQuest::Claim(bool isAll) {
  UIDailyQuest& screen = *UIDailyQuest::Instance;
  DataDaily& record = DataGameManager::Today();
  if (!screen.TakesClaims() || !record.ListDataQuest.at(index).Claimable()) {
    return;
  }
  record.ListDataQuest[index].IsClaim = true;
  record.CurrentTask += 1;
  // Saved before the payment, so the quest is already marked claimed when the money is added.
  DataGameManager::Instance->dataDailyQuest->SaveData();
  // With `isAll` the row still pays, but leaves the pop-up to the caller.
  if (!isAll) {
    screen.Claim(money, countMoney);
  }
  screen.UpdateMoney(money, countMoney);
  Init(true, index);
}

}  // namespace rewards
