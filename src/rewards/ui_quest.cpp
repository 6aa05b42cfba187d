/*
 * Watches the first quests of the day on every frame and announces a completed one at the quest
 * button. Progress notices come through `CallNotiCur` and clear themselves; a reward notice stays
 * until `UIDailyQuest::Disappear` hides it. The visibility of the notices is the only state, and
 * it decides which may appear.
 */
#include "rewards/ui_quest.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "core/records/data_game_manager.h"
#include "platform/tween/animator.h"

namespace rewards {
namespace {

constexpr int kWatchedQuests = 3;
constexpr float kEmphasis = 1.5f;
constexpr float kScaleSeconds = 0.3f;
constexpr float kNoticeSeconds = 2;

std::string QuestName(TypeQuest type) {
  return DataGameManager::Instance->dataDailyQuest->GetNameQuest(type);
}

}  // namespace

std::string QuestAmount(TypeQuest type, float amount) {
  return fmt::format("{}{}", amount, CountsMetres(type) ? "M" : "");
}

void UIQuest::Update() {
  DataDaily& record = DataGameManager::Today();
  // `first` must not ask for more quests than there are, so a shorter list lowers the limit.
  const auto watched = std::min<std::size_t>(record.ListDataQuest.size(), kWatchedQuests);
  for (DataQuest& quest : std::span(record.ListDataQuest).first(watched)) {
    quest.UpdateCurrent(record);
    if (quest.Claimable()) {
      CallNotiQuest(quest.Type);
    }
  }
}

void UIQuest::CallNotiQuest(TypeQuest type) {
  // A visible badge keeps this from repeating on every frame. A progress notice only postpones the
  // reward, since `Update` calls again until it has gone.
  if (IsShown(notiRewardQuest) || IsShown(objNotiCur)) {
    return;
  }
  rectBtnQuest->SetLocalScale(1);
  Hide(objGetRewardQuest);
  Show(notiRewardQuest);
  txtNameGetRewardQuest->text = QuestName(type);
  Tweens::Scale(*rectBtnQuest, kEmphasis, kScaleSeconds).OnComplete([this] {
    Show(objGetRewardQuest);
  });
}

void UIQuest::CallNotiCur(TypeQuest type, float cur, float tar) {
  if (IsShown(objGetRewardQuest)) {
    return;
  }
  // The button grows for 0.3 seconds, and only then does the notice appear, with the texts set
  // below. At 2 seconds the closing animation and the shrinking start together, and at 2.3 the
  // notice is hidden.
  Tweens::Scale(*rectBtnQuest, kEmphasis, kScaleSeconds).OnComplete([this] { Show(objNotiCur); });
  txtNameQuestNotiCur->text = QuestName(type);
  txtCurrentNotiCur->text = QuestAmount(type, cur);
  txtTargetNotiCur->text = QuestAmount(type, tar);
  CallAfter(kNoticeSeconds, [this] { CloseNotiCur(); });
  Tweens::Scale(*rectBtnQuest, 1, kScaleSeconds).SetDelay(kNoticeSeconds).OnComplete([this] {
    Hide(objNotiCur);
  });
}

void UIQuest::CloseNotiCur() {
  animNotiCur->Play("Close");
}

}  // namespace rewards
