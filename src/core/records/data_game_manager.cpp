#include "core/records/data_game_manager.h"

#include "core/keys.h"

namespace core {
namespace {

/// The marker is a JSON string, and a date and time holds nothing that needs escaping.
std::optional<DateTime> ReadDayMarker() {
  const std::string text = Prefs::GetString(keys::kLastTime);
  if (text.size() < 2 || !text.starts_with('"') || !text.ends_with('"')) {
    return std::nullopt;
  }
  return DateTime::Parse(text.substr(1, text.size() - 2));
}

}  // namespace

void DataGameManager::Awake() {
  Instance = this;
  gameObject().KeepAcrossScenes();
}

void DataGameManager::Start() {
  CheckNewDay();
  dataDailyQuest->Init(newDay);
}

void DataGameManager::CheckNewDay() {
  timeNow = Time::Now();
  const std::optional<DateTime> marker = ReadDayMarker();
  newDay = !marker || timeNow.Day() > marker->Day();
  newRate = newDay;
  lastTime = newDay ? timeNow : *marker;
  if (newDay) {
    Prefs::SetString(keys::kLastTime, '"' + lastTime.ToIso() + '"');
  }
}

}  // namespace core
