// Turns the saved state of the current car into a car in the scene.
#include "core/car/car_fitting.h"
#include "core/car/stock_car_properties.h"
#include "core/keys.h"
#include "core/the_manager.h"
#include "core/vehicle/vantor_camera.h"
#include "core/vehicle/vantor_car_controller.h"
#include "platform/physics/joint.h"
#include "platform/render/light.h"
#include "world/small/editors.h"
#include "world/triggers/car_collision.h"

namespace core {
namespace {

// The saved suspension height is clamped to these two: 0 becomes 0.06 and 0.8 becomes 0.5.
constexpr float kLowestStance = 0.06f;  ///< Metres of suspension travel.
constexpr float kHighestStance = 0.5f;
constexpr float kDamper = 3000;
constexpr float kHeadLightPitch = 10;
constexpr int kCarLayer = 9;

/// -1 for a left wheel, 1 for a right one.
float SideOf(int wheel) {
  return wheel == kFrontLeft || wheel == kRearLeft ? -1 : 1;
}

void SetLocalX(Transform& transform, float x) {
  const Vec3 position = transform.LocalPosition();
  transform.SetLocalPosition({x, position.y, position.z});
}

void SpreadWheel(Transform& transform, int wheel, float distance) {
  SetLocalX(transform, transform.LocalPosition().x + SideOf(wheel) * distance);
}

// Puts the flares in their starting state, with only the back lights on. It has to run before the
// nitro flames and the head light are fitted, since those take their places from the brake and
// head flares.
void TakeLensFlares(GameState& state) {
  const LensFlaresArray& flares = *state.carObject->Get<LensFlaresArray>();
  const auto take = [](Ref<GameObject> group, bool shown) {
    group->SetActive(shown);
    return group;
  };
  state.brakeLensFlares = take(flares.brakelights, false);
  state.backLensFlares = take(flares.backlights, true);
  state.reverseLensFlares = take(flares.reverselights, false);
  state.indicatorLensFlares = take(flares.indicators, false);
  state.headLensFlares = take(flares.headlights, false);
}

void SetUpViews(GameState& state) {
  Vantor_Camera& camera = *state.vantor_camera;
  const float setting = Prefs::GetFloat(state.currentPlayerName + keys::kCarViewDistanceMultiplier);
  camera.TPSDistance = state.ChaseDistance(setting);
  // A setting of 0.97 leaves the height as it is, and 1.47 raises it by a tenth. The height is
  // multiplied in place, so this may run only once for each camera; every drive starts with a new
  // one.
  camera.TPSHeight *= (setting - 0.97f) * 0.2f + 1;
  for (const Ref<Transform>& view :
       {state.carKeeper->hoodCameraTransform, state.carKeeper->insideCameraTransform}) {
    // Set before the view is switched on, so that the joint works out its anchor from where the
    // view stands.
    view->Get<ConfigurableJoint>()->autoConfigureConnectedAnchor = true;
    view->SetActive(true);
  }
}

// Both effects are optional: if a prefab does not load, its fields on the state and the controller
// are left untouched.
void FitOffroadEffects(GameState& state) {
  const Vec3 position = state.carObject->transform().Position();
  if (const auto sound = Instantiate("Misc/OffroadSound", position, {}, state.carObject)) {
    state.offroadAudioSource = sound->Get<AudioSource>();
    sound->SetActive(false);
  }
  // Amid the rear axle in the car's own axes, so that it is there whichever way the car faces.
  Vantor_CarControllerV3& car = *state.vantor_controller;
  const Vec3 axle =
      (car.Wheel(kRearLeft).transform().Position() + car.Wheel(kRearRight).transform().Position()) /
      2.0f;
  if (const auto dust = Instantiate("Misc/VantorWheelSandDefault", axle, {}, state.carObject)) {
    car.offroadDefaultParticleObject = dust;
    car.defaultOffroadParticle = dust->GetInChildren<ParticleSystem>();
    car.defaultOffroadParticleMat = car.defaultOffroadParticle->material;
  }
}

// Gives each brake lamp a flame under one parent that starts switched off, so a single switch
// shows them all. The parent is moved before the flames are made, and they are then put at the
// lamps' own positions.
void FitNitroFlames(GameState& state) {
  GameObject& parent = state.vantor_controller->chassis->AddChild("NosLightEffectParent");
  parent.transform().SetPosition({});
  parent.SetActive(false);
  parent.transform().SetLocalPosition(parent.transform().LocalPosition() + kForward * 0.2f);
  for (const Transform* lamp : state.brakeLensFlares->transform().Children()) {
    Instantiate("Misc/NosLightEffect", lamp->Position(), parent.transform().Rotation(), parent);
  }
  state.nosLightEffectParent = parent;
  state.nosLights = parent.GetAllInChildren<ParticleSystem>();
}

void FitHeadLight(GameState& state) {
  const Ref<GameObject> chassis = state.vantor_controller->chassis;
  state.headLightsParent = Instantiate("Misc/HeadLight", chassis);
  if (!state.headLightsParent) {
    return;
  }
  state.headLightsParent->name = "HeadLight";
  Transform& lamp = state.headLightsParent->transform();
  // One light serves both lamps: it takes height and depth from the first head flare, and the next
  // line brings it to the car's middle.
  lamp.SetPosition(state.headLensFlares->Child(0)->transform().Position());
  SetLocalX(lamp, 0);
  lamp.SetLocalEulerAngles({kHeadLightPitch, lamp.LocalRotation().y, lamp.LocalRotation().z});
  state.headLight = lamp.Get<Light>();
}

void FitCinematicSpots(GameState& state) {
  const Transform& mount = state.currentPartsPosition->transform();
  Vec3 position = mount.Position();
  // Half a metre above the front left wheel's mount, so currentWheelPositions must be filled
  // before this runs.
  position.y = state.currentWheelPositions[kFrontLeft]->transform().Position().y + 0.5f;
  state.cinematicCameraPositionsParent = Instantiate("Misc/CinematicCameraPositions", position,
                                                     mount.Rotation(), state.currentPartsPosition);
}

/// Those of this car alone, in the order of its wheels.
std::vector<Ref<GameObject>> CalipersOf(const GameObject& car) {
  std::vector<Ref<GameObject>> calipers;
  car.ForEachBelow([&calipers](GameObject& object) {
    if (object.tag == "caliper") {
      calipers.emplace_back(object);
    }
  });
  return calipers;
}

// Here the mounts themselves are spread, as the menu's car has no wheel colliders. The shadow
// editor does its work once and is then removed.
void FinishForMenu(GameState& state, float widening) {
  GameObject& holder = state.currentPartKeeperSimple->gameObject();
  Instantiate("CarShadows/" + state.currentCarID, holder.transform().Position(), {}, holder);
  for (int wheel = 0; wheel < kWheelCount; ++wheel) {
    SpreadWheel(state.currentWheelPositions[wheel]->transform(), wheel, widening);
  }
  const Ref<world::MeshShadowEditor> editor = state.carPartsSimple->Get<world::MeshShadowEditor>();
  editor->EditRenderers();
  Destroy(editor);
}

// Pairs calipers with wheels by index, so the list must hold one for each wheel in the wheels'
// order; at() throws if there are fewer.
void FinishForDrive(GameState& state, float widening) {
  for (int place = 0; place < kWheelCount; ++place) {
    Vantor_WheelCollider& wheel = state.vantor_controller->Wheel(place);
    SpreadWheel(wheel.transform(), place, widening);
    wheel.caliper = state.calipers.at(place);
    wheel.caliperLeft = SideOf(place) < 0;
    wheel.uc = true;
    if (!wheel.caliperLeft) {
      // The caliper is mirrored across the car for the right side, so one model serves both.
      wheel.caliper->transform().SetLocalScale({-1, 1, 1});
    }
  }
}

void PutOnCarLayer(GameObject& partsMount) {
  const BuildScope scope;
  world::LayerEditor& editor = partsMount.Add<world::LayerEditor>();
  // The fields are filled in before the explicit call that uses them.
  editor.callManually = true;
  editor.layerNo = kCarLayer;
  editor.EditLayers();
}

// Gives all four wheels a copy of the front left spring with a fixed damper. Values set on the
// other three are lost, so tuning belongs on the front left wheel.
void MatchSprings(const Vantor_CarControllerV3& car) {
  SuspensionSpring spring = car.Wheel(kFrontLeft).wheelCollider().suspensionSpring;
  spring.damper = kDamper;
  for (int wheel = 0; wheel < kWheelCount; ++wheel) {
    car.Wheel(wheel).wheelCollider().suspensionSpring = spring;
  }
}

}  // namespace

// The order matters. The saved values name the prefabs, the camera must exist before the car is
// handed to it, and the body parts need the controller and the flares that come with the car.
void GameState::CreateCarForGamePlay(Ref<Transform> carPrefabPosition) {
  GetMaterials();
  GetCurrentCarValues(true);
  SetPartColors();
  InstantiateVantorCamera();
  InstantiateCarPrefab(carPrefabPosition);
  InstantiateBodyParts(false);
  SetCarPerformance();

  vantor_controller->transform().SetRotation(carStartTransform->Rotation());
  vantor_camera->transform().SetRotation(carStartTransform->Rotation());
  // Read after the body parts have widened the track, so "stock" here includes the wide body.
  // SetSuspension sets x outright from these values; taken earlier, they would undo the widening.
  stockFrontPositionX = vantor_controller->Wheel(kFrontRight).transform().LocalPosition().x;
  stockRearPositionX = vantor_controller->Wheel(kRearRight).transform().LocalPosition().x;
  const float height = Prefs::GetFloat(currentCarID + car_keys::kCurrentSuspensionHeightValue);
  SetSuspension(Prefs::GetFloat(currentCarID + car_keys::kCurrentCamberValue),
                Clamp(height, kLowestStance, kHighestStance));
  CreateLensPivots(*carKeeper, *currentPartsPosition);
  UseLensPivots(*carKeeper);
}

// Builds only the display parts, without controller, camera or suspension.
void GameState::CreateCarForMenu(Ref<Transform> carPartsPosition, bool getCar) {
  GetCurrentCarValues(getCar);
  InstantiateCarPartsSimple(carPartsPosition);
  InstantiateBodyParts(true);
}

void GameState::InstantiateVantorCamera() {
  vantor_camera = Instantiate("VantorCamera")->Get<Vantor_Camera>();
}

void GameState::InstantiateCarPrefab(Ref<Transform> carPrefabPosition) {
  carObject = Instantiate(CarModelPath(currentCarID), carPrefabPosition->Position(),
                          carPrefabPosition->Rotation());
  vantor_controller = carObject->Get<Vantor_CarControllerV3>();
  scp = carObject->Get<StockCarProperties>();
  carCollision = carObject->Get<world::CarCollision>();
  carKeeper = carObject->Get<CarKeeper>();
  // When driving, the part keeper sits on the car itself; in the menu it comes from the separate
  // parts object. InstantiateBodyParts works with either.
  currentPartKeeperSimple = carObject->Get<PartKeeperSimple>();
  vantor_camera->SetPlayerCar(carObject->transform().Find("c")->gameObject());
  TakeLensFlares(*this);
  carStartTransform = carPrefabPosition;
  // Needs the camera, the car object and the keeper, all set above.
  SetUpViews(*this);
  FitOffroadEffects(*this);
  skidMat = Resources::Load<Material>("Misc/SkidMat");
  carKeeper->TuneEngineSound(*vantor_controller, currentEngineLevel);
}

void GameState::InstantiateCarPartsSimple(Ref<Transform> carPartsPosition) {
  carPartsSimple =
      Instantiate("CarPartsSimple/" + currentCarID + "_PartsSimple", carPartsPosition->Position());
  currentPartKeeperSimple = carPartsSimple->Get<PartKeeperSimple>();
}

// Shared by menu and drive. The mounts are recorded first because the fittings read them, and the
// calipers are gathered only once rims and tires are on.
void GameState::InstantiateBodyParts(bool forMenu) {
  const WheelObjects& mounts = currentPartKeeperSimple->wheelPositions;
  currentPartsPosition = currentPartKeeperSimple->partsParentPosition;
  currentWheelPositions.assign(mounts.begin(), mounts.end());
  if (!forMenu) {
    FitNitroFlames(*this);
    FitHeadLight(*this);
    FitCinematicSpots(*this);
  }
  // The stock shadow projector is given up only when the LED is enabled for this car.
  if (carKeeper && carKeeper->shadowProjector &&
      Prefs::GetInt(currentCarID + car_keys::kCarLedEnabled) == 1) {
    FitLedProjector(*carKeeper);
    Destroy(carKeeper->shadowProjector);
  }
  rims = MountWheels(mounts, RimPath(currentRimID), TurnedSide::kLeft,
                     CurrentRimSize(currentTireSizeID));
  tires = MountWheels(mounts, TirePath(currentTireSizeID, currentTireType), TurnedSide::kLeft);
  calipers = CalipersOf(currentPartKeeperSimple->gameObject());

  // A width of 0 leaves the wheels where the model has them.
  const float widening = currentWideBodyWidth * widthFactorForWideBodies;
  if (forMenu) {
    FinishForMenu(*this, widening);
  } else {
    FinishForDrive(*this, widening);
  }
  // Comes after rims and tires are mounted, so that they are on the car when its layers are set.
  PutOnCarLayer(*currentPartsPosition);
  if (vantor_controller) {
    MatchSprings(*vantor_controller);
  }
}

// Places the wheels from the stored positions, so repeated calls do not add up. A camber of 8
// moves the front wheels out by 0.02 and the rear ones by 0.04.
void GameState::SetSuspension(float camberValue, float heightValue) {
  // Leaning wheels stand further out, the rear ones twice as far.
  const float frontX = stockFrontPositionX + camberValue / 400;
  const float rearX = stockRearPositionX + camberValue / 200;
  for (int place = 0; place < kWheelCount; ++place) {
    Vantor_WheelCollider& wheel = vantor_controller->Wheel(place);
    wheel.camber = camberValue;
    // Relies on the front wheels being numbered before the rear ones. The stored positions come
    // from right wheels, so the sign mirrors them for the left.
    SetLocalX(wheel.transform(), SideOf(place) * (place < kRearLeft ? frontX : rearX));
    wheel.wheelCollider().suspensionDistance = heightValue;
  }
}

}  // namespace core
