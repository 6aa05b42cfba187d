// The saved keys that more than one folder uses. Keys are case-sensitive and never deleted.
#pragma once

#include "ads/keys.h"

namespace core {

/// The car that every player starts with.
inline constexpr char kFirstCarID[] = "130";

namespace keys {

// The wallet and progress.
inline constexpr char kCash[] = "Cash";
inline constexpr char kDiamond[] = "Diamond";
// SeedWallet sets this to 0 together with the starting cash, as long as no "Story" key exists.
inline constexpr char kAds[] = "Ads";
// Holds an id as text, unlike the bare id used as a key, which holds an int: after SeedFirstCar,
// "CurrentCarID" is "130" and the key "130" is 1.
inline constexpr char kCurrentCarID[] = "CurrentCarID";
inline constexpr char kLevelPoint[] = "LevelPoint";
inline constexpr char kCup[] = "Cup";
inline constexpr char kCurrentPlayerName[] = "CurrentPlayerName";
inline constexpr char kCurrentEventLevel[] = "CurrentEventLevel";
using ads::keys::kDriveKM;
inline constexpr char kGift[] = "Gift";

// The first run. "RimID" is followed by a rim's id.
using ads::keys::kStory;
// While this is 0, SeedAsAfterFirstVisit writes the first settings and the first car, and then
// sets it to 1. Resetting it would overwrite both at the next seeding.
inline constexpr char kGameStatus[] = "GameStatus";
inline constexpr char kMainGarageOpenedNew[] = "MainGarageOpenedNew";
inline constexpr char kBankOpened[] = "BankOpened";
// SeedFirstCar marks the first car's stock rim with an int 1: for a rim id of 010 the key would be
// "RimID010".
inline constexpr char kRimID[] = "RimID";

// Settings.
inline constexpr char kCurrentGraphicsLevel[] = "CurrentGraphicsLevel";
inline constexpr char kDistanceUnit[] = "DistanceUnit";
/// The two values of `kDistanceUnit`.
inline constexpr char kKilometres[] = "KM";
inline constexpr char kMiles[] = "Mile";
inline constexpr char kCurrentControllerType[] = "CurrentControllerType";
inline constexpr char kControllerType[] = "ControllerType";
inline constexpr char kAudioVolume[] = "AudioVolume";
inline constexpr char kSoundFxVolume[] = "SoundFxVolume";
// One setting for the whole game, 1 at first; the per-car value is
// `car_keys::kStockCarViewDistance`.
inline constexpr char kCarViewDistanceMultiplier[] = "CarViewDistanceMultiplier";
inline constexpr char kArrowSensitivity[] = "ArrowSensitivity";
inline constexpr char kSteeringWheelSensitivity[] = "SteeringWheelSensitivity";
inline constexpr char kTiltSensitivity[] = "TiltSensitivity";

// JSON records. "dataMesh_" is followed by a mesh's index and the car's id.
inline constexpr char kDataDaily[] = "dataDaily";
// Holds a single JSON string: a date and time in double quotes. DataGameManager::CheckNewDay
// rewrites it only when it finds a new day, and takes a missing or unquoted value for one.
inline constexpr char kLastTime[] = "lastTime";
inline constexpr char kDataMesh[] = "dataMesh_";

// Counters that the analytics report.
using ads::keys::kCountCheckAllMap;
using ads::keys::kCountCrashCar;
using ads::keys::kCountMissionEnter;
using ads::keys::kCountMissionFinish;
using ads::keys::kCountRepairCar;

}  // namespace keys

/// Suffixes that follow a car's id. The id alone is the int key of its ownership.
namespace car_keys {

// Parts, as text.
inline constexpr char kCurrentSpoilerID[] = "CurrentSpoilerID";
// A car's defaults give this and the spoiler the text of `kFirstCarID`, whichever car it is.
inline constexpr char kCurrentRoofScoopID[] = "CurrentRoofScoopID";
inline constexpr char kCurrentTireSizeID[] = "CurrentTireSizeID";
inline constexpr char kCurrentTireType[] = "CurrentTireType";
// Must stay text, or the leading zero of the default "010" would be lost.
inline constexpr char kCurrentTireSideID[] = "CurrentTireSideID";
inline constexpr char kCurrentRimID[] = "CurrentRimID";
inline constexpr char kCurrentVinylType[] = "CurrentVinylType";
inline constexpr char kCurrentVinylName[] = "CurrentVinylName";
inline constexpr char kCurrentWindowStickerID[] = "CurrentWindowStickerID";
inline constexpr char kCurrentWindowStickerType[] = "CurrentWindowStickerType";
inline constexpr char kCurrentBuildType[] = "CurrentBuildType";

// Colour values.
inline constexpr char kCurrentBodyColor[] = "CurrentBodyColor";
// Write and read these with SetColor and GetColor: each is stored as Base64 text, and one that was
// never saved reads as `kClear`.
inline constexpr char kCurrentHoodColor[] = "CurrentHoodColor";
inline constexpr char kCurrentRoofColor[] = "CurrentRoofColor";
inline constexpr char kCurrentSpoilerColor[] = "CurrentSpoilerColor";
inline constexpr char kCurrentCaliperColor[] = "CurrentCaliperColor";
inline constexpr char kCurrentRimColor[] = "CurrentRimColor";
// Starts white, as does the window sticker's colour, where the other default colours come from the
// car's stock values.
inline constexpr char kCurrentVinylColor[] = "CurrentVinylColor";
inline constexpr char kCurrentWindowColor[] = "CurrentWindowColor";
inline constexpr char kCurrentWindowStickerColor[] = "CurrentWindowStickerColor";
// Not among a car's defaults, so GetColor gives `kClear` until a colour is saved.
inline constexpr char kCurrentCarLedColor[] = "CurrentCarLedColor";

// Finishes, as floats.
inline constexpr char kCurrentBodySoftness[] = "CurrentBodySoftness";
inline constexpr char kCurrentSpoilerSoftness[] = "CurrentSpoilerSoftness";
inline constexpr char kCurrentHoodSoftness[] = "CurrentHoodSoftness";
inline constexpr char kCurrentRoofSoftness[] = "CurrentRoofSoftness";
inline constexpr char kCurrentCaliperSoftness[] = "CurrentCaliperSoftness";
// The rim's softness and metallic defaults come from the stock values; the other parts start at
// 0.8 and 0.
inline constexpr char kCurrentRimSoftness[] = "CurrentRimSoftness";
inline constexpr char kCurrentBodyMetallic[] = "CurrentBodyMetallic";
inline constexpr char kCurrentSpoilerMetallic[] = "CurrentSpoilerMetallic";
inline constexpr char kCurrentHoodMetallic[] = "CurrentHoodMetallic";
inline constexpr char kCurrentRoofMetallic[] = "CurrentRoofMetallic";
inline constexpr char kCurrentCaliperMetallic[] = "CurrentCaliperMetallic";
inline constexpr char kCurrentRimMetallic[] = "CurrentRimMetallic";

// Other floats.
inline constexpr char kCurrentWeight[] = "CurrentWeight";
inline constexpr char kCurrentSuspensionHeightValue[] = "CurrentSuspensionHeightValue";
inline constexpr char kCurrentCamberValue[] = "CurrentCamberValue";
inline constexpr char kStockCarViewDistance[] = "StockCarViewDistance";
inline constexpr char kCurrentCarPointMultiplier[] = "CurrentCarPointMultiplier";
// From here to "BestJump", WriteCarDefaults writes nothing, so a car may lack these keys, and
// restoring its stock look keeps its totals.
inline constexpr char kCurrentCarAttraction[] = "CurrentCarAttraction";
inline constexpr char kHp[] = "HP";
inline constexpr char kGas[] = "GAS";
inline constexpr char kTotalDrive[] = "TotalDrive";
inline constexpr char kTotalDrift[] = "TotalDrift";
inline constexpr char kTotalJump[] = "TotalJump";
inline constexpr char kBestDrift[] = "BestDrift";
inline constexpr char kBestJump[] = "BestJump";

// Ints.
inline constexpr char kCarLedEnabled[] = "CarLedEnabled";
// Resetting a car to its defaults leaves the levels from here down as they are.
inline constexpr char kCurrentEngineLevel[] = "CurrentEngineLevel";
inline constexpr char kCurrentTransmissionLevel[] = "CurrentTransmissionLevel";
inline constexpr char kCurrentTurboLevel[] = "CurrentTurboLevel";
inline constexpr char kCurrentTireLevel[] = "CurrentTireLevel";
inline constexpr char kCurrentSuspensionLevel[] = "CurrentSuspensionLevel";
inline constexpr char kCurrentNitroLevel[] = "CurrentNitroLevel";

}  // namespace car_keys

}  // namespace core
