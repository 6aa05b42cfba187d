// The quest button of the driving screen, with its notices of progress and of a reward.
#pragma once

#include "core/records/data_daily.h"
#include "world/prelude.h"

namespace rewards {

/// An amount of a quest: "500M" for those that count metres, and otherwise a plain number.
std::string QuestAmount(TypeQuest type, float amount);

class UIQuest : public Component {
 public:
  static inline Ref<UIQuest> Instance;

  Ref<RectTransform> rectBtnQuest;
  Ref<GameObject> notiRewardQuest;    ///< The badge.
  Ref<GameObject> objGetRewardQuest;  ///< The notice that names a completed quest.
  Ref<Text> txtNameGetRewardQuest;
  Ref<GameObject> objNotiCur;  ///< The notice of progress.
  Ref<Animator> animNotiCur;   ///< "Close".
  Ref<Text> txtNameQuestNotiCur;
  Ref<Text> txtCurrentNotiCur;
  Ref<Text> txtTargetNotiCur;

  void CallNotiQuest(TypeQuest type);
  void CallNotiCur(TypeQuest type, float cur, float tar);
  void CloseNotiCur();

  void Awake() override { Instance = this; }
  void Update() override;
};

}  // namespace rewards
