// The saved keys that the ad services and analytics write or read.
#pragma once

namespace ads::keys {

inline constexpr char kLastGoodMediation[] = "data_adsconfig_default";
inline constexpr char kTimePlay[] = "TimePlay";
inline constexpr char kQuitFirst[] = "QuitFirst";

// Written by the game, which takes the spelling from here.
inline constexpr char kStory[] = "Story";
inline constexpr char kDriveKM[] = "DriveKM";
inline constexpr char kCountMissionFinish[] = "count_mission_finish";
inline constexpr char kCountMissionEnter[] = "count_mission_enter";
inline constexpr char kCountCheckAllMap[] = "count_check_all_map";
inline constexpr char kCountCrashCar[] = "count_crash_car";
inline constexpr char kCountRepairCar[] = "count_repair_car";

// Copies of remote values that both loaders keep.
inline constexpr char kAdsConfig[] = "ads_config";
inline constexpr char kDataNetwork[] = "dataNetwork";
inline constexpr char kIsShowOpenAds[] = "isShowOpenAds";

}  // namespace ads::keys
