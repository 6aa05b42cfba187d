// The current car's saved look, and the shared materials that show it.
#include "core/car/stock_car_properties.h"
#include "core/keys.h"
#include "core/save/saved_values.h"
#include "core/the_manager.h"
#include "platform/render/material.h"

namespace core {

using namespace car_keys;

// Must run before SetPartColors and SetBrakeMaterial, which write through these pointers.
void GameState::GetMaterials() {
  const auto load = [](std::string_view name) {
    return Resources::Load<Material>(fmt::format("CarMaterials/{}", name));
  };
  carMainMaterial = load("carpaint_main");
  hoodMat = load("carpaint_hood");
  roofMat = load("carpaint_roof");
  spoilerMat = load("carpaint_spoiler");
  caliperMat = load("caliper");
  windowMat = load("carpaint_windows");
  sideBackWindowMat = load("carpaint_windows_sideback");
  rimMat = load("rim");
  carLedMat = load("carled");
  // Chosen by the saved car rather than by `currentCarID`, so a car that is current only in memory
  // does not change it.
  brakeLightMat = Resources::Load<Material>("BrakeLightMaterials/" + SavedCarID());
}

// With `getCar` false, `currentCarID` stays as the caller set it and the look is read for that
// car. The id must name an existing model, because StockOf dereferences what it loads.
void GameState::GetCurrentCarValues(bool getCar) {
  if (getCar) {
    currentCarID = SavedCarID();
  }
  currentCarLevel = StockOf(currentCarID).requiredLevel;
  currentRimID = Prefs::GetString(currentCarID + kCurrentRimID);
  currentTireSizeID = Prefs::GetString(currentCarID + kCurrentTireSizeID);
  currentTireType = Prefs::GetString(currentCarID + kCurrentTireType);
  currentVinylID = Prefs::GetString(currentCarID + kCurrentVinylName);
  currentVinylType = Prefs::GetString(currentCarID + kCurrentVinylType);
}

// Needs GetCurrentCarValues first: the keys start with `currentCarID`, and the vinyl's path is put
// together from the type and id read there.
void GameState::SetPartColors() {
  const auto color = [this](const char* key) { return GetColor(currentCarID + key); };
  const auto number = [this](const char* key) { return Prefs::GetFloat(currentCarID + key); };
  const struct {
    MaterialPtr material;
    const char* color;
    const char* softness;
    const char* metallic;
  } painted[] = {
      {carMainMaterial, kCurrentBodyColor, kCurrentBodySoftness, kCurrentBodyMetallic},
      {hoodMat, kCurrentHoodColor, kCurrentHoodSoftness, kCurrentHoodMetallic},
      {roofMat, kCurrentRoofColor, kCurrentRoofSoftness, kCurrentRoofMetallic},
      {spoilerMat, kCurrentSpoilerColor, kCurrentSpoilerSoftness, kCurrentSpoilerMetallic},
      {caliperMat, kCurrentCaliperColor, kCurrentCaliperSoftness, kCurrentCaliperMetallic}};
  for (const auto& part : painted) {
    part.material->color = color(part.color);
    // One saved softness drives two settings, and the multiplier touches just the reflection.
    // Softness 0.8 with a multiplier of 0.5 gives a reflection of 0.4 and a glossiness of 0.8.
    part.material->reflectStrength = number(part.softness) * softnessMultiplier;
    part.material->metallic = number(part.metallic);
    // The calipers keep the glossiness their material already has.
    if (part.material != caliperMat) {
      part.material->glossiness = number(part.softness);
    }
  }

  const TexturePtr vinyl =
      Resources::Load<Texture>("Vinyls/" + currentVinylType + "/" + currentVinylID);
  const Color vinylColor = color(kCurrentVinylColor);
  // The spoiler is painted above but takes no vinyl.
  for (const MaterialPtr& material : {carMainMaterial, hoodMat, roofMat}) {
    material->texture = vinyl;
    material->overlayColor = vinylColor;
  }

  windowMat->color = color(kCurrentWindowColor);
  sideBackWindowMat->color = windowMat->color;
  rimMat->color = color(kCurrentRimColor);
  rimMat->glossiness = number(kCurrentRimSoftness);
  rimMat->metallic = number(kCurrentRimMetallic);
  // With any other saved value the LED material keeps its present colour.
  if (Prefs::GetInt(currentCarID + kCarLedEnabled) == 1) {
    carLedMat->color = color(kCurrentCarLedColor);
  }
}

void GameState::SetBrakeMaterial(float emmissive) {
  brakeLightMat->intensity = 2 * emmissive;
}

float GameState::CurrentRimSize(std::string_view tireSizeID) const {
  constexpr std::pair<std::string_view, float> kRimSizes[] = {
      {"010", 1.21f}, {"020", 1.17f}, {"030", 1.09f}, {"040", 1},
      {"050", 0.9f},  {"060", 0.8f},  {"070", 0.75f}};
  // Ids are compared as text, so "40" does not match "040". As the id rises the size falls, from
  // 1.21 for "010" to 0.75 for "070".
  for (const auto& [id, size] : kRimSizes) {
    if (id == tireSizeID) {
      return size;
    }
  }
  // An unlisted or empty id gets the same size as "040".
  return 1;
}

}  // namespace core
