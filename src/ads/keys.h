// The saved keys that the ad services and analytics write or read.
#pragma once

namespace ads::keys {

inline constexpr const char* kLastGoodMediation = "data_adsconfig_default";
inline constexpr const char* kTimePlay = "TimePlay";
inline constexpr const char* kQuitFirst = "QuitFirst";

// Written by the game, which takes the spelling from here.
inline constexpr const char* kStory = "Story";
inline constexpr const char* kDriveKm = "DriveKM";
inline constexpr const char* kCountMissionFinish = "count_mission_finish";
inline constexpr const char* kCountMissionEnter = "count_mission_enter";
inline constexpr const char* kCountCheckAllMap = "count_check_all_map";
inline constexpr const char* kCountCrashCar = "count_crash_car";
inline constexpr const char* kCountRepairCar = "count_repair_car";

// Copies of remote values that both loaders keep.
inline constexpr const char* kAdsConfig = "ads_config";
inline constexpr const char* kDataNetwork = "dataNetwork";
inline constexpr const char* kIsShowOpenAds = "isShowOpenAds";

}  // namespace ads::keys
