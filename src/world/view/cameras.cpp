/*
 * Switches the view of the car between chase, hood, inside and cinematic spots, and sizes the
 * chase view by the player's view-distance setting. The hood, inside and cinematic views hang the
 * one car camera on a mount through RideOn; SetMode then records the mode and shows or hides the
 * mounts and wheels to suit. Start has to run first, since the chase height and the blur switch
 * rest on what it stores.
 */
#include "world/view/cameras.h"

#include "core/ad_calls.h"
#include "core/car/car_keepers.h"
#include "platform/physics/joint.h"
#include "world/menu_controller.h"
#include "world/player.h"
#include "world/view/view_components.h"

namespace world {
namespace {

// Metres from the mount that the camera rides on.
constexpr Vec3 kHoodOffset{0, 0.12f, 1.2f};
constexpr Vec3 kMountOffset{0, 0, 3};

// The view-distance setting that gives the car's own height, and the share that this grows by for a
// unit of the setting.
constexpr float kNeutralForHeight = 0.9f;
constexpr float kHeightGain = 0.3f;

constexpr float kParkingDistance = 2;  // Metres, behind and above.
constexpr int kLongestCinematicStep = 4;

float ViewDistance() {
  return Prefs::GetFloat(PlayerKey(keys::kCarViewDistanceMultiplier), 1);
}

}  // namespace

void Cameras::Start() {
  VehicleCameraConfig& config = *TheManager.carObject->Get<VehicleCameraConfig>();
  config.distance *= ViewDistance();
  // Kept unscaled, because DrivingHeight applies the setting on each call. It must be stored
  // before SetCamDistanceDriving reads it below.
  stockTpsHeight = config.height;
  const CarKeeper& keeper = *TheManager.carKeeper;
  for (const Ref<Transform>& mount : {keeper.hoodCameraTransform, keeper.insideCameraTransform}) {
    mount->Get<ConfigurableJoint>()->autoConfigureConnectedAnchor = false;
  }
  UseTPSCamera();
  SetCamDistanceDriving();
  constantBlurEffect = TheManager.mainGamePlayCam->Get<BlurEffect>();
}

void Cameras::UseTPSCamera() {
  CarCamera().ChangeCamera(CameraMode::TPS);
  SetMode("TPS");
  SetShown(TheManager.headLensFlares, mc.controls.headLightsOn);
  currentCameraModeNumber = 0;
}

void Cameras::UseHoodCamera() {
  RideOn(*TheManager.carKeeper->hoodCameraTransform, kHoodOffset);
  SetMode("Hood");
  Hide(TheManager.headLensFlares);
}

void Cameras::UseInsideCamera() {
  RideOn(*TheManager.carKeeper->insideCameraTransform, kMountOffset);
  SetMode("Inside");
  Hide(TheManager.headLensFlares);
}

void Cameras::UseCinematicCamera() {
  Show(TheManager.cinematicCameraPositionsParent);
  const Transform& spots = TheManager.cinematicCameraPositionsParent->transform();
  previousCinematicRandom = Random().Int(0, spots.ChildCount() - 2);
  RideOn(*spots.Child(previousCinematicRandom), kMountOffset);
  SetMode("Cinematic");
}

Routine Cameras::ChangeCinematicCameraPosition() {
  co_await WaitRealSeconds(1);
  // The player may have left the cinematic view during the wait, and going on would pull the
  // camera back to a spot.
  if (!usingCinematicCamera) {
    co_return;
  }
  // Read before RideOn, which gives the camera a new parent.
  const Ref<Transform> previous = CarCamera().transform().Parent();
  const Transform& spots = TheManager.cinematicCameraPositionsParent->transform();
  const int step = Random().Int(1, kLongestCinematicStep + 1);
  // The index wraps at one less than the number of children, so the last child is not chosen: with
  // 6 children, a stored 4 and a step of 3 give 7 % 5 = 2. The parent needs at least two children,
  // or the remainder would divide by zero.
  const Ref<Transform> next =
      spots.Child((step + previousCinematicRandom) % (spots.ChildCount() - 1));
  previousCinematicRandom = step;
  RideOn(*next, kMountOffset);
  // The step can land on the same spot again; hiding it then would switch off the mount that the
  // camera now rides on.
  if (previous != next) {
    Hide(previous);
  }
  TheManager.PositionTweener(next->gameObject());
}

void Cameras::RideOn(Transform& mount, Vec3 offset) {
  mount.SetActive(true);
  CarCamera().cameraMode = CameraMode::FPS;
  Transform& camera = CarCamera().transform();
  camera.SetParent(mount, false);
  // Set after the parent, so that the offset and the level rotation count from the new mount.
  camera.SetLocalPosition(offset);
  camera.SetLocalRotation({});
}

void Cameras::SetMode(const std::string& mode) {
  currentCameraMode = mode;
  usingCinematicCamera = mode == "Cinematic";
  const CarKeeper& keeper = *TheManager.carKeeper;
  SetShown(keeper.hoodCameraTransform, mode == "Hood");
  SetShown(keeper.insideCameraTransform, mode == "Inside");
  SetShown(keeper.wheelTransforms, mode == "TPS" || usingCinematicCamera);
}

void Cameras::ChangeCamera() {
  ShowInterstial(PositionAds::gameplay_main_button, [this] {
    CarCamera().cameraShakeTween->SetEnabled(false);
    if (currentCameraModeNumber == 0) {
      UseHoodCamera();
      // UseHoodCamera leaves the number alone, so it is set here; UseTPSCamera puts it back to 0
      // by itself.
      currentCameraModeNumber = 1;
    } else {
      UseTPSCamera();
    }
    mc.clickAudioSource->PlayOneShot(mc.generalClick);
  });
}

float Cameras::DrivingDistance() const {
  return TheManager.ChaseDistance(ViewDistance());
}

// A setting of 0.9 gives the stock height. With nothing saved the setting is 1, which gives (1 -
// 0.9) * 0.3 + 1 = 1.03 times that height.
float Cameras::DrivingHeight() const {
  return stockTpsHeight * ((ViewDistance() - kNeutralForHeight) * kHeightGain + 1);
}

void Cameras::SetCamDistanceDriving() {
  CarCamera().TPSDistance = DrivingDistance();
  CarCamera().TPSHeight = DrivingHeight();
}

void Cameras::SetCamDistanceEventParking() {
  CarCamera().TPSDistance = kParkingDistance;
  CarCamera().TPSHeight = kParkingDistance;
}

Routine Cameras::DisableMainCamera(float time) {
  co_await WaitRealSeconds(time);
  TheManager.mainGamePlayCam->SetEnabled(false);
}

void Cameras::DisableBlur() {
  TheManager.mainGamePlayCam->targetTexture = nullptr;
  TheManager.mainGamePlayCam->SetEnabled(true);
  constantBlurEffect->SetEnabled(false);
}

void Cameras::InstantiateNavArrow(Ref<Transform> lookTarget, Ref<Transform> carPosition) {
  navArrow = Instantiate("Misc/NavArrow");
  NavArrow& arrow = *navArrow->Get<NavArrow>();
  // Filled in straight after creation, because NavArrow::LateUpdate destroys an arrow that has no
  // target.
  arrow.target = lookTarget;
  arrow.carTransform = carPosition;
}

}  // namespace world
