// The resource path of every sound and music track: `source.clip = Clip(clips::kSkid);`
#pragma once

#include <array>
#include <string_view>

#include "content/prelude.h"
#include "platform/audio/audio_clip.h"

namespace content {

inline AudioClipPtr Clip(std::string_view path) {
  return Resources::Load<AudioClip>(path);
}
/// Every clip of a folder, in name order.
inline std::vector<AudioClipPtr> Clips(std::string_view folder) {
  return Resources::LoadAll<AudioClip>(folder);
}

/// Registers all the paths below.
void RegisterSounds();

namespace clips {

// The engine's loops. All three are at `kEngineRpm` when their pitch is 1, so they blend when given
// one pitch; they sound right from a pitch of 0.3 to 2.5.
inline constexpr float kEngineRpm = 3000;
inline constexpr std::string_view kEngineLow = "Audios/Car/EngineLow";    ///< Round and throaty.
inline constexpr std::string_view kEngineHigh = "Audios/Car/EngineHigh";  ///< Rasping, under load.
inline constexpr std::string_view kEngineOff = "Audios/Car/EngineOff";    ///< Off the throttle.

// The car's other loops.
inline constexpr std::string_view kTurbo = "Audios/Car/Turbo";
inline constexpr std::string_view kNitro = "Audios/Car/Nitro";          ///< The hiss.
inline constexpr std::string_view kNitroRoar = "Audios/Car/NitroRoar";  ///< The flames.
inline constexpr std::string_view kSkid = "Audios/Car/Skid";
inline constexpr std::string_view kSkidDirt = "Audios/Car/SkidDirt";
inline constexpr std::string_view kOffroad = "Audios/Car/Offroad";
inline constexpr std::string_view kRimSparkle = "Audios/Car/RimSparkle";
inline constexpr std::string_view kWind = "Audios/Car/Wind";

// The car's single sounds.
inline constexpr std::string_view kEngineStart = "Audios/Car/EngineStart";
inline constexpr std::string_view kNitroStart = "Audios/Car/NitroStart";
inline constexpr std::string_view kSmallCrash = "Audios/Car/SmallCrash";
inline constexpr std::string_view kTireBlow = "Audios/Car/TireBlow";

// Folders of variants, for `Clips`.
inline constexpr std::string_view kGearShifts = "Audios/GearShift/";
inline constexpr std::string_view kBlowOffs = "Audios/BlowOff/";
inline constexpr std::string_view kCrashes = "Audios/Crash/";
inline constexpr std::string_view kCrashHuman = "Audios/CrashHuman/";
inline constexpr std::string_view kInstallParts = "Audios/InstallPart/";

// The world.
inline constexpr std::string_view kCash = "Audios/Cash";
inline constexpr std::string_view kDiamond = "Audios/Diamond";
inline constexpr std::string_view kCheckpoint = "Audios/Checkpoint";
inline constexpr std::string_view kBoxImpact = "Audios/BoxImpact";
inline constexpr std::string_view kExplosion = "Audios/Explosion";
inline constexpr std::string_view kSpeedBoost = "Audios/SpeedBoost";
inline constexpr std::string_view kSpeedCaptured = "Audios/SpeedCaptured";
inline constexpr std::string_view kGravityLoopUp = "Audios/GravityLoopUp";  ///< Leads into...
inline constexpr std::string_view kGravityLoop = "Audios/GravityLoop";      ///< ...this loop.
inline constexpr std::string_view kGravityDown = "Audios/GravityDown";
inline constexpr std::string_view kThree = "Audios/Three";
inline constexpr std::string_view kTwo = "Audios/Two";
inline constexpr std::string_view kOne = "Audios/One";
inline constexpr std::string_view kGo = "Audios/Go";
inline constexpr std::string_view kWin = "Audios/Win";
inline constexpr std::string_view kLose = "Audios/Lose";

// Screens and the garage.
inline constexpr std::string_view kGeneralClick = "Audios/GeneralClick";
inline constexpr std::string_view kVisualSelector = "Audios/VisualSelector";
inline constexpr std::string_view kBodyPartsSelector = "Audios/BodyPartsSelector";
inline constexpr std::string_view kVisualPaint = "Audios/VisualPaint";
inline constexpr std::string_view kUpgrade = "Audios/Upgrade";
inline constexpr std::string_view kCarPurchased = "Audios/CarPurchased";

// Music, all loops. A track's title is its clip's `name`.
inline constexpr std::string_view kGarageMusic = "Music/Garage/Oil and Chrome";
inline constexpr std::array<std::string_view, 6> kDriveMusic = {
    "Music/Drive/Neon Avenue", "Music/Drive/Redline Rush",  "Music/Drive/Harbour Funk",
    "Music/Drive/Dune Runner", "Music/Drive/Midnight Apex", "Music/Drive/Sunny Side Streets"};

}  // namespace clips
}  // namespace content
