/*
 * Loads the day's quest record from Prefs or builds one from the templates, and saves it again
 * when asked or when the app is paused. Init must run first: until then SaveData writes nothing.
 */
#include "core/records/data_daily_quest.h"

#include "core/keys.h"

namespace core {
namespace {

/// In the order of `TypeQuest`.
constexpr std::array kQuestNames = {"LOGIN DAILY", "DRIFT",      "JUMP",
                                    "USE NITRO",   "DRIVE",      "FINISH CHALLENGES",
                                    "UNLOCK CAR",  "UPGRADE CAR"};

}  // namespace

void DataDailyQuest::Init(bool newDay) {
  initialised_ = true;
  const std::optional<DataDaily> saved =
      newDay ? std::nullopt : DataDaily::FromJson(Prefs::GetString(keys::kDataDaily));
  if (saved) {
    dataDaily = *saved;
    return;
  }
  BuildRecord();
  SaveData();
}

void DataDailyQuest::BuildRecord() {
  dataDaily = {.ListDataQuest = dataQuest, .TargetTask = targetTask};
  std::vector<DataQuest>& quests = dataDaily.ListDataQuest;
  // Index 0 is never drawn, so the first template stays. With five templates and three quests a
  // day, two of the other four go, and the order of the rest is kept.
  while (std::ssize(quests) > std::max(countListQuest, 1)) {
    quests.erase(quests.begin() + Random().Int(1, static_cast<int>(quests.size())));
  }
  for (DataQuest& quest : quests) {
    quest.Current = 0;
    quest.IsClaim = false;
  }
  if (dataDaily.CurrentTask == dataDaily.TargetTask) {
    dataDaily.CreatNewIdCar();
  }
}

void DataDailyQuest::SaveData() const {
  // An app that is paused before its first frame has no record yet, and must keep the saved one.
  if (initialised_) {
    Prefs::SetString(keys::kDataDaily, dataDaily.ToJson());
  }
}

std::string DataDailyQuest::GetNameQuest(TypeQuest type) {
  if (const auto index = static_cast<std::size_t>(type); index < kQuestNames.size()) {
    // An unknown type leaves the name last given out, which is returned again.
    nameQuest = kQuestNames[index];
  }
  return nameQuest;
}

void DataDailyQuest::OnApplicationPause(bool paused) {
  if (paused) {
    SaveData();
  }
}

}  // namespace core
