/*
 * Registers the open world scene and builds it from the parts of other modules. One root object
 * carries the game manager and the menu controller, and the builders receive one or both and fill
 * them in. The order matters, because later steps use what earlier ones left there.
 */
#include "content/scenes/freeroam.h"

#include "content/challenge/challenge_screens.h"
#include "content/drive/drive_screens.h"
#include "content/props/roadside_help.h"
#include "content/props/traffic_cars.h"
#include "content/rewards/reward_screens.h"
#include "content/vehicle/vehicle_resources.h"
#include "content/world/map.h"
#include "platform/physics/collider.h"
#include "platform/render/material.h"
#include "world/game_play_manager.h"
#include "world/guide/ui_tut_pos.h"
#include "world/menu_controller.h"

namespace content {
namespace {

constexpr int kFreeroamIndex = 3;

void BuildFreeroam() {
  GameObject& root = GameObject::Create("Freeroam");
  auto& gpm = root.Add<world::GamePlayManager>();
  auto& mc = root.Add<world::MenuController>();
  gpm.menuController = mc;
  gpm.reflectionCity = CubeMap::Outdoors();
  // A nudge is free; a wall at 108 km/h takes a fifth of the car's health.
  gpm.curveDamage.points = {{0.1f, 0}, {0.5f, 0.35f}, {1, 1}, {2, 2}};
  mc.dirtRoadMaterial = Resources::Load<PhysicsMaterial>(kDirtRoadMaterial);

  const MapPlaces places = BuildMap(gpm, mc);
  BuildTraffic(gpm);
  BuildRoadsideHelp(gpm);
  BuildDriveScreens(mc);
  // uiTutPos is followed without a check, so these lines have to stay below the builders that set
  // up the controller.
  mc.uiTutPos->trsNewPos = places.tutorialPoints;
  mc.uiTutPos->trsGasStation = places.gasStations;
  BuildChallengeScreens(mc);
  // Needs the driving screen, since the quest button is attached to its left top corner.
  BuildRewardScreens(gpm, mc);
}

}  // namespace

void RegisterFreeroam() {
  RegisterMap();
  RegisterNavArrow();
  Scenes::Add("Freeroam", kFreeroamIndex, BuildFreeroam);
}

}  // namespace content
