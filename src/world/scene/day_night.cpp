/*
 * Keeps the world's look in line with the sky's hour. `DayNight` takes the hour carried over from
 * the last scene, then changes the building atlas, flare and night objects whenever the sky
 * crosses between day and night. `CityEnviCtrl` swaps the city's materials by its own fixed hours
 * and writes the current hour back for the next scene.
 */
#include "world/scene/day_night.h"

#include "core/car/stock_car_properties.h"
#include "platform/outdoors/sky.h"
#include "platform/render/lens_flare.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "world/game_play_manager.h"

namespace world {
namespace {

constexpr float kDayFlare = 0.5f;
constexpr float kNightFlare = 0.2f;
constexpr float kCityDayBegins = 5;
constexpr float kCityDayEnds = 20;

}  // namespace

void DayNight::Awake() {
  // Collected once, before `Start` first shows or hides them; objects tagged later are not
  // included.
  nightObjects = GameObject::FindAllWithTag("no");
}

void DayNight::Start() {
  // The hour has to be set before the sky is asked whether it is night.
  todSky->hour = TheManager.theGameHour;
  ApplyLook(todSky->IsNight());
  if (todSky->IsNight()) {
    Hide(gpm.gasHuman);
  }
}

void DayNight::Update() {
  directinalLightLensFlare->color = directionalLight->color;
  if (todSky->IsNight() == nightTime) {
    return;
  }
  nightTime = !nightTime;
  ApplyLook(nightTime);
  // At daybreak, negative health and fuel are raised to zero before they are copied to the car's
  // record.
  if (!nightTime) {
    gpm.hp = std::max(gpm.hp, 0.0f);
    gpm.gas = std::max(gpm.gas, 0.0f);
    TheManager.scp->hp = gpm.hp;
    TheManager.scp->gas = gpm.gas;
  }
}

void DayNight::ApplyLook(bool night) {
  // A reference, so that an atlas loaded here stays in its field and is not loaded again at the
  // next change.
  TexturePtr& atlas = night ? mainBuildingAtlasNight : mainBuildingAtlasDay;
  if (!atlas) {
    atlas = Resources::Load<Texture>(night ? "Misc/MainBuildingAtlasNight"
                                           : "Misc/MainBuildingAtlasDay");
  }
  mainBuildingMaterial->texture = atlas;
  if (night) {
    // It is never changed back: the day atlas has nothing that glows.
    mainBuildingMaterial->shading = Shading::kSelfIlluminated;
  }
  directinalLightLensFlare->brightness = night ? kNightFlare : kDayFlare;
  SetShown(nightObjects, night);
}

void CityEnviCtrl::Update() {
  const float hour = GamePlayManager::Instance->dayNight.todSky->hour;
  TheManager.theGameHour = hour;
  // Hour 5 exactly is still night, and hour 20 exactly is still day.
  const bool day = hour > kCityDayBegins && hour <= kCityDayEnds;
  if (day != isDay) {
    SetDay(day);
  }
}

void CityEnviCtrl::SetDay(bool day) {
  isDay = day;
  const std::vector<MaterialPtr>& materials = day ? listMaterialDay : listMaterialNight;
  for (std::size_t i = 0; i < meshrendererCity.size(); ++i) {
    // Paired by index. Each list needs at least as many materials as there are renderers, or `at`
    // throws.
    meshrendererCity[i]->material = materials.at(i);
  }
}

}  // namespace world
