// The holder of the car catalogue and the daily quests, which knows when a new day has begun.
#pragma once

#include "core/records/data_car_manager.h"
#include "core/records/data_daily_quest.h"

namespace core {

class DataGameManager : public Component {
 public:
  static inline Ref<DataGameManager> Instance;

  Ref<DataCarManager> dataCarManager;
  Ref<DataDailyQuest> dataDailyQuest;
  DateTime lastTime;
  DateTime timeNow;
  bool newDay = false;   ///< The last check found a new day.
  bool newRate = false;  ///< The rating prompt may be offered.

  /// The live quest record.
  static DataDaily& Today() { return Instance->dataDailyQuest->dataDaily; }

  /// A clock that was set back brings no new day.
  void CheckNewDay();

  void Awake() override;
  void Start() override;
};

}  // namespace core
