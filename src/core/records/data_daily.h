// The day's quest record, and its JSON form.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"

namespace core {

struct DataDaily;

enum class TypeQuest { login, drift, jump, nitro, drive, finish, unlock, upgrade };

/// Whether the quest counts metres, where the others count times.
inline bool CountsMetres(TypeQuest type) {
  return type == TypeQuest::drift || type == TypeQuest::jump || type == TypeQuest::drive;
}

struct DataQuest {
  TypeQuest Type = TypeQuest::login;
  float Current = 0;
  float Target = 0;
  core::Money Money = core::Money::cash;
  int CountBonus = 0;
  bool IsClaim = false;

  bool Claimable() const { return !IsClaim && Current >= Target; }
  /// Takes up the record's counter, and raises a notice when that has moved far enough.
  void UpdateCurrent(const DataDaily& dataDaily);
};

struct DataDaily {
  std::vector<DataQuest> ListDataQuest;
  float CurrentTask = 0;  ///< Quests claimed towards the reward car.
  float TargetTask = 0;
  float CurrentDrift = 0;  ///< Metres.
  float CurrentJump = 0;   ///< Metres.
  float CurrentNitro = 0;
  float CurrentDrive = 0;  ///< Metres.
  float CurrentFinish = 0;
  float CurrentUnlock = 0;
  float CurrentUpgrade = 0;
  std::optional<std::string> IdCar;  ///< The day's reward car.
  float CurrentLogin = 1;

  /// 0 for a value that is no quest type.
  float Counter(TypeQuest type) const;
  /// Draws the reward car from those not owned; there is none when all are.
  void CreatNewIdCar();

  std::string ToJson() const;
  /// Nothing when the text is not a record. Members that it lacks keep their initial values.
  static std::optional<DataDaily> FromJson(const std::string& text);
};

}  // namespace core
