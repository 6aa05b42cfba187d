// The quest templates, and the live record of the day that is made from them.
#pragma once

#include "core/prelude.h"
#include "core/records/data_daily.h"

namespace core {

class DataDailyQuest : public Component {
 public:
  std::vector<DataQuest> dataQuest;  ///< The templates; the first is in every day.
  int countListQuest = 0;            ///< Quests in a day.
  float targetTask = 0;              ///< Claims that earn the reward car.
  std::string nameQuest;             ///< The name last given out.
  DataDaily dataDaily;

  float TargetTask() const { return targetTask; }
  /// Builds and saves a new record on a new day, or without a readable one; otherwise loads it.
  void Init(bool newDay);
  void SaveData() const;
  std::string GetNameQuest(TypeQuest type);

  void OnApplicationPause(bool paused) override;

 private:
  void BuildRecord();

  bool initialised_ = false;
};

}  // namespace core
