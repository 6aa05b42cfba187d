/*
 * Turns the daily record into JSON text and back. Writing and reading share one table of counters
 * and two of enum names, so the two sides agree on them. Reading is lenient about missing members
 * but not about wrong types or unknown names: these throw, and FromJson turns the exception into
 * an empty result. IdCar and CurrentLogin are handled outside the table, after the counters.
 */
#include "core/records/data_daily.h"
#include "platform/base/json.h"

namespace core {
namespace {

using platform::Json;
using Names = std::vector<std::string>;

/// A record nests three deep; text that goes far deeper is not one, and is dear to take apart.
constexpr int kDeepestNesting = 8;

// A name's position is its enum value, so the order must follow `TypeQuest`: "drive" at position 4
// is read as 4.
const Names kTypeNames = {"login", "drift",  "jump",   "nitro",
                          "drive", "finish", "unlock", "upgrade"};
const Names kMoneyNames = {"cash", "diamond", "ads"};

/// The members between the quest list and "IdCar", in their saved order.
const std::pair<const char*, float DataDaily::*> kCounters[] = {
    {"CurrentTask", &DataDaily::CurrentTask},       {"TargetTask", &DataDaily::TargetTask},
    {"CurrentDrift", &DataDaily::CurrentDrift},     {"CurrentJump", &DataDaily::CurrentJump},
    {"CurrentNitro", &DataDaily::CurrentNitro},     {"CurrentDrive", &DataDaily::CurrentDrive},
    {"CurrentFinish", &DataDaily::CurrentFinish},   {"CurrentUnlock", &DataDaily::CurrentUnlock},
    {"CurrentUpgrade", &DataDaily::CurrentUpgrade},
};

template <class Enum>
Json WriteEnum(Enum value, const Names& names) {
  // A value outside the table is saved as its bare number, which ReadEnum takes back unchanged.
  const int number = static_cast<int>(value);
  return number >= 0 && number < std::ssize(names) ? Json(names[number]) : Json(number);
}

/// From a member's name or its number.
template <class Enum>
Enum ReadEnum(const Json& value, const Names& names) {
  if (value.is_number_integer()) {
    return static_cast<Enum>(value.get<int>());
  }
  const auto found = std::ranges::find(names, value.get<std::string>());
  if (found == names.end()) {
    throw std::invalid_argument("not a member's name");
  }
  return static_cast<Enum>(found - names.begin());
}

Json WriteQuest(const DataQuest& quest) {
  return {{"Type", WriteEnum(quest.Type, kTypeNames)},
          {"Current", quest.Current},
          {"Target", quest.Target},
          {"Money", WriteEnum(quest.Money, kMoneyNames)},
          {"CountBonus", quest.CountBonus},
          {"IsClaim", quest.IsClaim}};
}

DataQuest ReadQuest(const Json& json) {
  return {.Type = ReadEnum<TypeQuest>(json.value("Type", Json(0)), kTypeNames),
          .Current = json.value("Current", 0.0f),
          .Target = json.value("Target", 0.0f),
          .Money = ReadEnum<Money>(json.value("Money", Json(0)), kMoneyNames),
          .CountBonus = json.value("CountBonus", 0),
          .IsClaim = json.value("IsClaim", false)};
}

DataDaily ReadRecord(const Json& json) {
  DataDaily record;
  for (const Json& quest : json.value("ListDataQuest", Json::array_t())) {
    record.ListDataQuest.push_back(ReadQuest(quest));
  }
  for (const auto& [name, counter] : kCounters) {
    record.*counter = json.value(name, record.*counter);
  }
  // Absent and null both mean no car; ToJson writes null when there is none.
  if (const Json id = json.value("IdCar", Json()); !id.is_null()) {
    record.IdCar = id.get<std::string>();
  }
  record.CurrentLogin = json.value("CurrentLogin", record.CurrentLogin);
  return record;
}

bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
  // The parser calls this as it goes, so the throw stops it before the rest of the text is taken
  // apart.
  if (depth > kDeepestNesting) {
    throw std::invalid_argument("nested too deeply");
  }
  return true;
}

}  // namespace

std::string DataDaily::ToJson() const {
  Json json = {{"ListDataQuest", Json::array()}};
  for (const DataQuest& quest : ListDataQuest) {
    json["ListDataQuest"].push_back(WriteQuest(quest));
  }
  for (const auto& [name, counter] : kCounters) {
    json[name] = this->*counter;
  }
  json["IdCar"] = IdCar ? Json(*IdCar) : Json();
  json["CurrentLogin"] = CurrentLogin;
  return json.dump();
}

std::optional<DataDaily> DataDaily::FromJson(const std::string& text) {
  try {
    // Bad syntax, a wrong type and an unknown name all fail by exception, so one bad quest makes
    // the whole record unreadable, and DataDailyQuest::Init then builds a new one.
    return ReadRecord(Json::parse(text, RefuseDeepNesting));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace core
