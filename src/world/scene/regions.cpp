/*
 * Switches the city, off-road, desert and port parts of the map by showing and hiding the parent
 * objects held by `mc.gpm`. `ShowOnly` makes one call for each of the first three and leaves the
 * port to its own pair of methods. The region is not remembered here: `Current` reads it back from
 * what is shown.
 */
#include "world/scene/regions.h"

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "world/game_play_manager.h"
#include "world/menu_controller.h"

namespace world {

void Regions::EnableCity(bool isEvent) {
  Show(mc.gpm->cityParent, mc.gpm->cityDetailsParent);
  TheManager.mainGamePlayCam->farClip = defaultCameraFar;
  if (!isEvent) {
    Show(mc.gpm->trafficHolder);
  }
  TheManager.headLight->range = defaultRange;
  Log::Info("en city");
}

void Regions::DisableCity() {
  if (mc.gpm->cityParent->ActiveInHierarchy()) {
    Hide(mc.gpm->cityParent, mc.gpm->cityDetailsParent);
    Log::Info("dis city");
  }
}

void Regions::EnableUrban() {
  // Built on first use and kept, so later calls show the same object.
  if (!mc.gpm->urbanParent) {
    mc.gpm->urbanParent = Instantiate("Misc/OffroadParent");
  }
  Show(mc.gpm->urbanParent);
}

void Regions::DisableUrban() {
  Hide(mc.gpm->urbanParent);
}

void Regions::EnableDes() {
  Show(mc.gpm->desParent);
  Log::Info("en des");
}

void Regions::DisableDes() {
  Hide(mc.gpm->desParent);
  Log::Info("dis des");
}

void Regions::EnablePort() {
  Show(mc.gpm->portParent);
}

void Regions::DisablePort() {
  const GamePlayManager& gpm = *mc.gpm;
  if (gpm.portParent->ActiveInHierarchy()) {
    Hide(gpm.portParent);
    // Tied to the port having been on, so a repeated call leaves the connections alone.
    Show(gpm.cityRaceConnection, gpm.cityUrbanConnection, gpm.portCityConnection);
  }
}

void Regions::ShowOnly(LastCar region, bool isEvent) {
  region == LastCar::city ? EnableCity(isEvent) : DisableCity();
  region == LastCar::urban ? EnableUrban() : DisableUrban();
  region == LastCar::des ? EnableDes() : DisableDes();
}

LastCar Regions::Current() const {
  if (IsShown(mc.gpm->cityParent)) {
    return LastCar::city;
  }
  // Desert is also the answer when none of the three is shown.
  return IsShown(mc.gpm->urbanParent) ? LastCar::urban : LastCar::des;
}

}  // namespace world
