/*
 * Turns outside JSON text into typed records, or into none when the text cannot be used.
 * `ReadRecord` parses the text and gives it to `Reader`, whose overloads call one another by type:
 * `Member` finds a name, `Read` checks and converts the value, and `Members` names a record's
 * fields. A type error is thrown from any depth and caught in `ReadRecord`, so a caller never gets
 * a half-filled record. Separate helpers recognise blank text and mask the SDK key for logging.
 */
#include "ads/config/records.h"

#include <limits>
#include <stdexcept>

#include "platform/base/outside_json.h"

namespace ads {
namespace {

using platform::Json;

constexpr const char* kSdkKey = "MaxSDKKey";
constexpr const char* kMask = "***";

void Expect(bool condition) {
  if (!condition) {
    throw std::invalid_argument("a member has the wrong type");
  }
}

/// Fills values from JSON, and throws where a type is wrong.
struct Reader {
  template <class T>
  static void Member(const Json& record, const char* name, T& value) {
    // An absent name leaves the value untouched, so the record's own default stands.
    if (const auto found = record.find(name); found != record.end()) {
      Read(*found, value);
    }
  }

  static void Read(const Json& json, bool& value) { value = json.get<bool>(); }

  static void Read(const Json& json, float& value) {
    // A JSON boolean would also convert to a float, so the type is checked first.
    Expect(json.is_number());
    value = json.get<float>();
  }

  static void Read(const Json& json, int& value) {
    Expect(json.is_number_integer());
    // Compared as a double so that a large number is rejected before the conversion could change
    // it: 2147483647 passes, 2147483648 throws.
    Expect(std::abs(json.get<double>()) <= std::numeric_limits<int>::max());
    value = json.get<int>();
  }

  static void Read(const Json& json, std::string& value) {
    // Null reads as an empty string; a number or another type throws in `get`.
    value = json.is_null() ? "" : json.get<std::string>();
  }

  template <class T>
  static void Read(const Json& json, std::vector<T>& list) {
    // Null counts as an empty list, since the loop then has nothing to visit.
    Expect(json.is_array() || json.is_null());
    for (const Json& item : json) {
      Read(item, list.emplace_back());
    }
  }

  template <class T>
  static void Read(const Json& json, std::map<std::string, T, std::less<>>& dictionary) {
    Expect(json.is_object() || json.is_null());
    for (const auto& item : json.items()) {
      Read(item.value(), dictionary[item.key()]);
    }
  }

  // Overload resolution sends a type here when no closer `Read` fits, so a new record type needs
  // its own `Members` overload.
  template <class Record>
  static void Read(const Json& json, Record& record) {
    Expect(json.is_object() || json.is_null());
    Members(json, record);
  }

  static void Members(const Json& json, StructInfoAds& rule) {
    Member(json, "IsShow", rule.IsShow);
    Member(json, "TimeShow", rule.TimeShow);
    Member(json, "LevelUnlock", rule.LevelUnlock);
  }

  static void Members(const Json& json, StructAdsConfig& rules) {
    Member(json, "ConfigBanner", rules.ConfigBanner);
    Member(json, "StructAds", rules.StructAds);
  }

  static void Members(const Json& json, StructID& unit) {
    Member(json, "Id", unit.Id);
    Member(json, "Value", unit.Value);
  }

  static void Members(const Json& json, DataAdmobAutoFloor& floors) {
    Member(json, "ListManualID", floors.ListManualID);
    Member(json, "IdHi", floors.IdHi);
    Member(json, "IdMe", floors.IdMe);
  }

  static void Members(const Json& json, DataAdsMediationConfig& config) {
    Member(json, "TypeMediation", config.TypeMediation);
    Member(json, kSdkKey, config.MaxSDKKey);
    Member(json, "IdOpenAds", config.IdOpenAds);
    Member(json, "IdFA", config.IdFA);
    Member(json, "IdRW", config.IdRW);
    Member(json, "IdBN", config.IdBN);
    Member(json, "DataAdmobAutoFloorFA", config.DataAdmobAutoFloorFA);
    Member(json, "DataAdmobAutoFloorRW", config.DataAdmobAutoFloorRW);
    Member(json, "DataAdmobAutoFloorBN", config.DataAdmobAutoFloorBN);
    Member(json, "ListManualIDFA", config.ListManualIDFA);
    Member(json, "ListManualIDRW", config.ListManualIDRW);
    Member(json, "ListManualIDBN", config.ListManualIDBN);
    Member(json, "ListIDAddValueFA", config.ListIDAddValueFA);
    Member(json, "ListIDAddValueRW", config.ListIDAddValueRW);
    Member(json, "ListIDAddValueBN", config.ListIDAddValueBN);
    Member(json, "TimeDelayLoad", config.TimeDelayLoad);
    Member(json, "ValueAdd", config.ValueAdd);
    Member(json, "IdBNAdmob", config.IdBNAdmob);
    Member(json, "BenchmarkFA", config.BenchmarkFA);
    Member(json, "BenchmarkRW", config.BenchmarkRW);
  }

  static void Members(const Json& json, NativeConfigRemote& config) {
    Member(json, "IsEnable", config.IsEnable);
    Member(json, "TimeDestroy", config.TimeDestroy);
    // Stricter than the other lists: a missing `ListId` throws in `at` and null is refused here,
    // though an empty array passes.
    Expect(json.at("ListId").is_array());
    Member(json, "ListId", config.ListId);
  }
};

template <class Record>
std::optional<Record> ReadRecord(std::string_view text) {
  const std::optional<Json> json = platform::ParseOutsideJson(text);
  // Without the null check, the JSON literal null would give a record full of defaults.
  if (!json || json->is_null()) {
    return std::nullopt;
  }
  try {
    Record record;
    Reader::Read(*json, record);
    return record;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

bool ReadsAsNothing(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // Take null with one space before it and a line break after: the first kept character is at 1
  // and the last at 4, so the length is 4 + 1 - 1 = 4 and the trimmed text matches.
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ||
         text.substr(first, text.find_last_not_of(kBlanks) + 1 - first) == "null";
}

std::optional<StructAdsConfig> ReadPlacementRules(std::string_view text) {
  return ReadRecord<StructAdsConfig>(text);
}

std::optional<DataAdsMediationConfig> ReadMediationConfig(std::string_view text) {
  return ReadRecord<DataAdsMediationConfig>(text);
}

std::optional<NativeConfigRemote> ReadNativeConfig(std::string_view text) {
  return ReadRecord<NativeConfigRemote>(text);
}

std::string WithSdkKeyMasked(std::string_view text) {
  if (std::optional<Json> json = platform::ParseOutsideJson(text);
      json && json->contains(kSdkKey)) {
    (*json)[kSdkKey] = kMask;
    // The text is written anew from the parsed object, so its spacing may differ from the input.
    return json->dump();
  }
  // In a broken text there is no telling where the value ends, so all that follows its name goes.
  const std::size_t name = text.find(kSdkKey);
  if (name == std::string_view::npos) {
    return std::string(text);
  }
  // A text cut off as {"MaxSDKKey":"ab becomes {"MaxSDKKey***, which still shows that the member
  // was there.
  return std::string(text.substr(0, name)) + kSdkKey + kMask;
}

}  // namespace ads
