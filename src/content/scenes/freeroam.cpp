#include "content/scenes/freeroam.h"

#include "content/challenge/challenge_screens.h"
#include "content/drive/drive_screens.h"
#include "content/props/roadside_help.h"
#include "content/props/traffic_cars.h"
#include "content/rewards/reward_screens.h"
#include "content/world/map.h"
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

  const MapPlaces places = BuildMap(gpm, mc);
  BuildTraffic(gpm);
  BuildRoadsideHelp(gpm);
  BuildDriveScreens(mc);
  mc.uiTutPos->trsNewPos = places.tutorialPoints;
  mc.uiTutPos->trsGasStation = places.gasStations;
  BuildChallengeScreens(mc);
  BuildRewardScreens(gpm, mc);
}

}  // namespace

void RegisterFreeroam() {
  RegisterMap();
  RegisterNavArrow();
  Scenes::Add("Freeroam", kFreeroamIndex, BuildFreeroam);
}

}  // namespace content
