/*
 * Copies saved car settings from keys that begin with a car's id and number to keys that begin
 * with the profile's name as well. UpdateCareerCurrentCarBug walks the profiles and their cars and
 * hands MigrateCar an old and a new prefix; MigrateCar then runs through kGroups, which pairs
 * lists of key endings with the function that carries such a value over. Nothing is held between
 * calls, since all input and output goes through Prefs. The old keys stay in place, so a repeated
 * call writes the old values over whatever the new keys hold by then.
 */
#include "core/save/update_game.h"

#include "core/save/saved_values.h"

namespace core {
namespace {

using Key = const std::string&;

// Like the other copy functions, this writes the target key without first asking whether the
// source key exists.
void CopyString(Key from, Key to) {
  Prefs::SetString(to, Prefs::GetString(from));
}
void CopyInt(Key from, Key to) {
  Prefs::SetInt(to, Prefs::GetInt(from));
}
void CopyFloat(Key from, Key to) {
  Prefs::SetFloat(to, Prefs::GetFloat(from));
}
// Decodes and encodes again instead of copying the text, so a missing or corrupt source leaves a
// valid (0, 0, 0, 0) under the new key.
void CopyColor(Key from, Key to) {
  SetColor(to, GetColor(from));
}
// Ignores the old value: whichever sticker was chosen, the new key starts at "000". The unnamed
// parameter is there so that the function fits SuffixGroup::migrate like the others.
void ResetSticker(Key /*from*/, Key to) {
  Prefs::SetString(to, "000");
}

struct SuffixGroup {
  // Decides the value type for the whole group, so a new ending belongs in a group whose function
  // matches the type that key was saved with.
  void (*migrate)(Key from, Key to);
  std::vector<const char*> suffixes;
};

/// The older layout's own spellings, which stay as they are whatever today's keys become.
const SuffixGroup kGroups[] = {
    {CopyString,
     {"CurrentBackBumperID", "CurrentFrontBumperID", "CurrentHoodID", "CurrentSidePanelID",
      "CurrentWideBodyID", "CurrentSpoilerID", "CurrentRoofScoopID", "CurrentLedID", "CurrentBarID",
      "CurrentTireSizeID", "CurrentTireType", "CurrentRimID", "CurrentRimType"}},
    {CopyInt, {"ElectricLevel"}},
    {CopyFloat, {"StockTorque", "StockTopSpeed", "StockHandling", "StockGearDelay"}},
    {CopyInt, {"CurrentEngineLevel",     "CurrentTransmissionLevel",
               "CurrentGearLevel",       "CurrentNOSLevel",
               "CurrentTurboLevel",      "CurrentSuperchargerLevel",
               "CurrentSteeringLevel",   "CurrentTireLevel",
               "CurrentSuspensionLevel", "CurrentBrakeLevel",
               "CurrentECULevel",        "CurrentFuelTankLevel",
               "StockEngineLevel",       "StockTransmissionLevel",
               "StockGearLevel",         "StockNOSLevel",
               "StockTurboLevel",        "StockSuperchargerLevel",
               "StockSteeringLevel",     "StockTireLevel",
               "StockSuspensionLevel",   "StockBrakeLevel",
               "StockECULevel",          "StockFuelTankLevel"}},
    {CopyColor,
     {"CurrentRearBumperColor", "CurrentFrontBumperColor", "CurrentSideSkirtsColor",
      "CurrentWideBodyColor", "CurrentDoorsColor", "CurrentHoodColor", "CurrentRoofColor",
      "CurrentTrunkLidColor", "CurrentSpoilerColor", "CurrentHoodInletColor",
      "CurrentRoofScoopColor", "CurrentCaliperColor", "CurrentLedColor", "CurrentBarColor",
      "CurrentRimColor"}},
    {CopyString, {"CurrentTireSideID", "CurrentVinylType", "CurrentVinylName"}},
    {CopyColor, {"CurrentVinylColor"}},
    {CopyFloat,
     {"CurrentVinylSoftness",       "CurrentVinylMetallic",       "CurrentSpoilerSoftness",
      "CurrentHoodSoftness",        "CurrentRoofSoftness",        "CurrentRoofScoopSoftness",
      "CurrentTrunkLidSoftness",    "CurrentWideBodySoftness",    "CurrentRearBumperSoftness",
      "CurrentFrontBumperSoftness", "CurrentDoorsSoftness",       "CurrentSideSkirtsSoftness",
      "CurrentHoodInletSoftness",   "CurrentCaliperSoftness",     "CurrentBarSoftness",
      "CurrentSpoilerMetallic",     "CurrentHoodMetallic",        "CurrentRoofMetallic",
      "CurrentRoofScoopMetallic",   "CurrentTrunkLidMetallic",    "CurrentWideBodyMetallic",
      "CurrentRearBumperMetallic",  "CurrentFrontBumperMetallic", "CurrentDoorsMetallic",
      "CurrentSideSkirtsMetallic",  "CurrentHoodInletMetallic",   "CurrentCaliperMetallic",
      "CurrentBarMetallic",         "CurrentRimSoftness",         "CurrentRimMetallic"}},
    {CopyColor,
     {"CurrentFrontWindowColor", "CurrentRearWindowColor", "CurrentSideWindowColor",
      "CurrentFrontLightColor", "CurrentRearLightColor"}},
    {CopyString, {"CurrentBuildType"}},
    {CopyFloat,
     {"CurrentWeight", "CurrentSuspensionHeight", "CurrentCamber", "CurrentCarAttraction",
      "CurrentCarPointMultiplier"}},
    {ResetSticker,
     {"CurrentFrontWindowStickerID", "CurrentRearWindowStickerID", "CurrentSideWindowStickerID"}},
    {CopyString,
     {"CurrentFrontWindowStickerType", "CurrentBackWindowStickerType",
      "CurrentSideWindowStickerType"}},
    {CopyFloat, {"StockCarViewDistance"}},
};

void MigrateCar(const std::string& oldPrefix, const std::string& newPrefix) {
  for (const SuffixGroup& group : kGroups) {
    for (const char* suffix : group.suffixes) {
      group.migrate(oldPrefix + suffix, newPrefix + suffix);
    }
  }
}

}  // namespace

void UpdateGame::UpdateCareerCurrentCarBug() {
  for (const std::string& name : GetStringArray("PlayerNames")) {
    // The two lists run in parallel: the same position in both describes one car.
    const std::vector<std::string> ids = GetStringArray(name + "MyCarsID");
    const std::vector<std::string> numbers = GetStringArray(name + "MyCarsNo");
    // An id without a number names no keys, and is skipped.
    for (std::size_t car = 0; car < std::min(ids.size(), numbers.size()); ++car) {
      // The old prefix carries no profile name, so two profiles that list the same id and number
      // read the same old keys, and each gets its own copy.
      const std::string oldPrefix = ids[car] + numbers[car];
      // For profile "Ann", id "Coupe" and number "2", the value under "Coupe2CurrentHoodID" goes
      // to "AnnCoupe2CurrentHoodID".
      MigrateCar(oldPrefix, name + oldPrefix);
    }
  }
}

}  // namespace core
