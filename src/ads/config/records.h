// The three records that remote configuration delivers as JSON text. Members carry the JSON names.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ads {

/// The rule of one placement.
struct StructInfoAds {
  bool IsShow = false;
  float TimeShow = 0;   ///< Seconds of game time since the last request at any placement.
  int LevelUnlock = 0;  ///< Passages of a map gate before its interstitial is asked for.
};

struct StructAdsConfig {
  StructInfoAds ConfigBanner;
  std::map<std::string, StructInfoAds, std::less<>> StructAds;  ///< By placement name.
};

/// One AdMob unit with its floor.
struct StructID {
  /// A floor is a price for this many impressions.
  static constexpr double kImpressions = 1000;

  std::string Id;
  float Value = 0;  ///< -1 marks an unusable entry.

  bool isAvalible() const { return !Id.empty() && Value != -1; }
  bool operator<(const StructID& other) const { return Value < other.Value; }
};

struct DataAdmobAutoFloor {
  std::vector<StructID> ListManualID;
  std::string IdHi;
  std::string IdMe;
};

struct DataAdsMediationConfig {
  int TypeMediation = 0;
  std::string MaxSDKKey;
  std::string IdOpenAds;
  std::string IdFA;
  std::string IdRW;
  std::string IdBN;
  DataAdmobAutoFloor DataAdmobAutoFloorFA;
  DataAdmobAutoFloor DataAdmobAutoFloorRW;
  DataAdmobAutoFloor DataAdmobAutoFloorBN;
  std::vector<StructID> ListManualIDFA;
  std::vector<StructID> ListManualIDRW;
  std::vector<StructID> ListManualIDBN;
  std::vector<StructID> ListIDAddValueFA;
  std::vector<StructID> ListIDAddValueRW;
  std::vector<StructID> ListIDAddValueBN;
  float TimeDelayLoad = 0;  ///< Seconds between the steps of a waterfall.
  float ValueAdd = 0;       ///< The margin over the MAX price, in floor units.
  std::string IdBNAdmob;
  StructID BenchmarkFA;
  StructID BenchmarkRW;
};

struct NativeConfigRemote {
  bool IsEnable = false;
  float TimeDestroy = 0;  ///< Seconds of game time after which a held ad may be replaced.
  std::vector<std::string> ListId;
};

/// The text is blank or the JSON literal null: no record, though nothing is wrong with it.
bool ReadsAsNothing(std::string_view text);

// None for a text that is malformed, wrongly typed or reads as nothing. A missing member keeps its
// default, and so does a null text, list or record.
std::optional<StructAdsConfig> ReadPlacementRules(std::string_view text);
std::optional<DataAdsMediationConfig> ReadMediationConfig(std::string_view text);
/// Also none without a `ListId`.
std::optional<NativeConfigRemote> ReadNativeConfig(std::string_view text);

/// A mediation text that is fit for the log.
std::string WithSdkKeyMasked(std::string_view text);

}  // namespace ads
