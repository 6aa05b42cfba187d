/*
 * Registers the "LapRace" scene and assembles it: sky, circuit, cars, cameras, HUD and music. The
 * UiManager made in BuildLapRace is the shared hub, and each builder fills in its own part of it.
 * The cars need the circuit, and the cameras need the player's car in slot 0, so the order of the
 * calls matters. Each camera is a rig that starts hidden, apart from the dolly, which is switched
 * on once it is set up.
 */
#include "content/kits/lap_race.h"

#include "content/sounds/clips.h"
#include "core/keys.h"
#include "kits/race/car_engine.h"
#include "kits/race/race_cameras.h"
#include "kits/race/ui_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/outdoors/sky.h"
#include "platform/render/camera.h"
#include "world/pause/music.h"
#include "world/view/inspection_cameras.h"

namespace content {
namespace {

constexpr int kLaps = 2;
constexpr float kAfternoon = 15.5f;
constexpr std::size_t kRaceTrack = 1;  // "Redline Rush", of the drive's music.

/// A hidden camera whose lens lies at `offset` from its object.
GameObject& AddCamera(std::string name, float fieldOfView, Pose offset = {}) {
  GameObject& rig = GameObject::Create(std::move(name));
  GameObject& lens = rig.AddChild("Lens", offset.position, offset.rotation);
  Camera& camera = lens.Add<Camera>();
  camera.fieldOfView = fieldOfView;
  camera.nearClip = 0.15f;
  camera.farClip = 450;
  lens.Add<AudioListener>();
  // Each rig has its own AudioListener as well as its camera, so hiding the rig silences both
  // together.
  rig.SetActive(false);
  return rig;
}

// The damping sets how the rigs differ in following the car: 15 for the driver's eye, 6 for the
// chase and 2 for the helicopter.
GameObject& Riding(GameObject& rig, kits::CarEngine& car, Transform& mount, float damping) {
  kits::DriverCam& rider = rig.Add<kits::DriverCam>();
  rider._car = car;
  rider._target = mount;
  rider._rotationalDamping = damping;
  return rig;
}

void BuildCameras(kits::UiManager& race) {
  kits::CarEngine& player = *race.car[0];
  Transform& car = player.transform();
  race.cameras.push_back(
      Riding(AddCamera("Chase Camera", 46, {{0, 2.3f, -7}, Euler(9, 0, 0)}), player, car, 6));
  // BuildCockpit also fits the dials and the steering wheel to the car, so without this camera the
  // player's car would have none.
  race.cameras.push_back(Riding(AddCamera("Driver Camera", 50, {{}, Euler(6, 0, 0)}), player,
                                BuildCockpit(player), 15));
  race.cameras.push_back(
      Riding(AddCamera("Helicopter Camera", 42, {{0, 16, -22}, Euler(28, 0, 0)}), player, car, 2));
  GameObject& tower = AddCamera("Tower Camera", 24);
  tower.transform().SetPosition({40, 30, 20});
  tower.Add<kits::StaticCam>().target = car;
  race.cameras.push_back(tower);

  race.finalCam = AddCamera("Final Camera", 45);
  world::ArielCam& orbit = race.finalCam->Add<world::ArielCam>();
  orbit.Target = car;
  orbit.Offset = {0, 3.5f, 11};
  orbit.OrbitSpeed = 18;

  // Not in race.cameras; it gets the manager itself through camManager.
  GameObject& dolly = AddCamera("Dolly Camera", 45);
  dolly.transform().SetPose({0, 2.2f, -2}, Euler(8, 180, 0));
  kits::StartingGridDollyCam& glide = dolly.Add<kits::StartingGridDollyCam>();
  glide.target = car;
  glide.camManager = race;
  glide.targetOffSet = {-2.5f, 1.4f, 3};
  glide.speed = 4.5f;
  dolly.SetActive(true);
}

// totalLaps has to be set before BuildRaceHud, which prints it once as the total on the lap plate.
void BuildLapRace() {
  Time::SetScale(1);
  GameObject::Create("Sky").Add<Sky>().hour = kAfternoon;
  kits::UiManager& race = GameObject::Create("Race").Add<kits::UiManager>();
  race.totalLaps = kLaps;
  race.menuTemplate = kRaceMenuModel;
  kits::WaypointManager& circuit = BuildCircuit(race);
  // Slot 0 becomes the player's car, which BuildCameras then dereferences.
  for (int slot = 0; slot < std::ssize(race.car); ++slot) {
    race.car[slot] = BuildRaceCar(slot, circuit);
  }
  BuildCameras(race);
  BuildRaceHud(race);

  GameObject& music = GameObject::Create("Music");
  // At the volume that the player gave the music.
  music.Add<AudioSource>().volume = Prefs::GetFloat(keys::kAudioVolume, 1);
  music.Add<world::MusicPlayer>().loop = Clip(clips::kDriveMusic[kRaceTrack]);
}

}  // namespace

void RegisterLapRace() {
  RegisterRaceMenu();
  Scenes::Add("LapRace", Scenes::kNoIndex, BuildLapRace);
}

}  // namespace content
