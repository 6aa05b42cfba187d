#include "core/records/data_daily.h"

#include "core/car/stock_car_properties.h"
#include "core/records/data_game_manager.h"
#include "rewards/ui_quest.h"

namespace core {
namespace {

// Metres from one progress notice to the next.
constexpr float kStuntNoticeStep = 100;
constexpr float kDriveNoticeStep = 500;

/// The value to announce when a counter moves, if it is worth a notice.
std::optional<float> NoticeValue(TypeQuest type, float from, float to) {
  if (!CountsMetres(type)) {
    return to;
  }
  const float step = type == TypeQuest::drive ? kDriveNoticeStep : kStuntNoticeStep;
  const float steps = std::trunc(std::trunc(to) / step);
  if (steps == std::trunc(std::trunc(from) / step)) {
    return std::nullopt;
  }
  return steps * step;
}

}  // namespace

void DataQuest::UpdateCurrent(const DataDaily& dataDaily) {
  const float value = dataDaily.Counter(Type);
  if (value == Current) {
    return;
  }
  const std::optional<float> shown = NoticeValue(Type, Current, value);
  if (value < Target && shown && rewards::UIQuest::Instance) {
    rewards::UIQuest::Instance->CallNotiCur(Type, *shown, Target);
  }
  Current = value;
}

float DataDaily::Counter(TypeQuest type) const {
  const std::array counters = {CurrentLogin, CurrentDrift,  CurrentJump,   CurrentNitro,
                               CurrentDrive, CurrentFinish, CurrentUnlock, CurrentUpgrade};
  const auto index = static_cast<std::size_t>(type);
  return index < counters.size() ? counters[index] : 0;
}

void DataDaily::CreatNewIdCar() {
  std::vector<std::string> unowned;
  for (const DataCarObj& car : DataGameManager::Instance->dataCarManager->listDataCarObj) {
    if (!OwnsCar(car.stock->carID)) {
      unowned.push_back(car.stock->carID);
    }
  }
  const int count = static_cast<int>(unowned.size());
  if (count == 0) {
    IdCar = std::nullopt;
    return;
  }
  // From the cheaper half, but never the very next car, unless it is the only one left.
  IdCar = unowned[count == 1 ? 0 : Random().Int(1, count / 2)];
}

}  // namespace core
