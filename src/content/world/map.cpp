/*
 * Assembles the map under one root object and hands the game's managers the parts that they work
 * with. RegisterMap comes first: it registers the materials, atlases and models that are later
 * loaded by path. BuildMap then raises the sky, land, roads and regions, and wires the lamps only
 * once those exist, because WireLamps finds them by searching the tree.
 */
#include "content/world/map.h"

#include "content/world/city/buildings.h"
#include "content/world/city/city.h"
#include "content/world/country/country.h"
#include "content/world/ground/ground.h"
#include "content/world/places/places.h"
#include "platform/outdoors/sky.h"
#include "platform/render/lens_flare.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "world/game_play_manager.h"
#include "world/menu_controller.h"

namespace content {
namespace {

using namespace map;

constexpr char kHillsModel[] = "Misc/OffroadParent";
constexpr int kCashLayouts = 5;
constexpr Vec3 kAboveRoad{0, 0.6f, 0};

void BuildSky(GameObject& root, world::DayNight& dayNight) {
  GameObject& sun = root.AddChild("Sun");
  dayNight.directionalLight = sun.Add<Light>();
  dayNight.directinalLightLensFlare = sun.Add<LensFlare>();
  dayNight.directinalLightLensFlare->directional = true;
  dayNight.todSky = root.AddChild("Sky").Add<Sky>();
  dayNight.todSky->light = dayNight.directionalLight;
  // The same path that Scenery::Finish uses for the facades, which is how they get their atlas.
  dayNight.mainBuildingMaterial = Resources::Load<Material>(kBuildingMaterial);
  // Both now, so that dusk does not stall the drive.
  dayNight.mainBuildingAtlasDay = Resources::Load<Texture>(kDayAtlas);
  dayNight.mainBuildingAtlasNight = Resources::Load<Texture>(kNightAtlas);
}

/// Has the lamps and signs of the whole map switched on at night.
void WireLamps(GameObject& root) {
  world::CityEnviCtrl& ctrl = root.Add<world::CityEnviCtrl>();
  for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
    if (renderer->gameObject().name == kLampsName) {
      // The three lists run in step: entry i of each belongs to the same renderer. The day entry
      // is the material it has now, so wiring must come before any swap.
      ctrl.meshrendererCity.push_back(renderer);
      ctrl.listMaterialDay.push_back(renderer->material);
      ctrl.listMaterialNight.push_back(Resources::Load<Material>(kBrightMaterial));
    }
  }
}

void BuildRegions(GameObject& root, world::GamePlayManager& gpm) {
  gpm.cityParent = root.AddChild("City");
  gpm.cityDetailsParent = root.AddChild("CityDetails");
  gpm.portParent = gpm.cityParent->AddChild("Port");
  gpm.desParent = root.AddChild("Desert");
  // The parents above are assigned first because they are dereferenced for the builders from here
  // on.
  BuildCity(root.AddChild("Skyline"), *gpm.cityParent, *gpm.cityDetailsParent);
  BuildPort(*gpm.portParent);
  // The offsets are whole multiples of the block size, -240, 0 and 240, which are lines that
  // streets run along.
  gpm.cityUrbanConnection = BuildPortConnection(*gpm.cityParent, -2 * kBlockSize);
  gpm.portCityConnection = BuildPortConnection(*gpm.cityParent, 0);
  gpm.cityRaceConnection = BuildPortConnection(*gpm.cityParent, 2 * kBlockSize);
  BuildDesert(*gpm.desParent);
  // The car starts in the city, so the desert is built and then switched off; the hills get the
  // same treatment below.
  gpm.desParent->SetActive(false);
  // Placed while the scene loads, so that reaching the gate does not stall the drive.
  gpm.urbanParent = Instantiate(kHillsModel, root);
  gpm.urbanParent->SetActive(false);
}

}  // namespace

void RegisterMap() {
  RegisterMapMaterials();
  RegisterBuildingAtlases();
  Resources::AddModel(kHillsModel, BuildHills);
  Resources::AddModel("Misc/AllGatesLocked", BuildGateLocks);
  for (int number = 0; number < kCashLayouts; ++number) {
    // `number` is captured by value, since the builder can run after the loop is over. The paths
    // go from CashParents/0 to CashParents/4.
    Resources::AddModel("CashParents/" + std::to_string(number),
                        [number](GameObject& root) { BuildCashLayout(root, number); });
  }
}

MapPlaces BuildMap(world::GamePlayManager& gpm, world::MenuController& mc) {
  GameObject& root = GameObject::Create("Map");
  BuildSky(root, gpm.dayNight);
  BuildLand(root);
  BuildRoads(root);
  BuildLimits(root);
  BuildMinimapPicture(root);
  BuildRegions(root, gpm);
  BuildGates(root);
  BuildDiamonds(root);
  mc.garageReturn.garaCheckPoint = BuildGarage(root);
  // The stations belong to no region, so that the tow always has one to go to.
  const MapPlaces places{BuildTutorialPoints(root), BuildGasStations(root)};
  WireLamps(root);

  gpm.detailAreasParent = root.AddChild("DetailAreas");
  gpm.detailAreas = BuildDetailAreas(*gpm.detailAreasParent);
  gpm.starters.eventsParent = root.AddChild("Events");
  // This lies at z = 1500, far past the land, which ends at z = 560.
  gpm.basementObj = root.AddChild("Basement", kBasementOrigin);
  // The start is raised 0.6 m above the level of the avenue, to (-205, 0.6, -5.8).
  gpm.carStartPositionMain =
      root.AddChild("CarStart", kStart.position + kAboveRoad, kStart.GetPose().rotation);
  return places;
}

}  // namespace content
