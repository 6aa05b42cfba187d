// The little scenes of `UILostGarCtrl`: the tow and the refuelling.
#include "world/game_play_manager.h"
#include "world/guide/ui_tut_pos.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/menu_controller.h"
#include "world/player.h"
#include "world/service/ui_lost_gar_ctrl.h"

namespace world {
namespace {

// Seconds.
constexpr float kFade = 1;
constexpr float kBeforeTowFade = 0.5f;
// The truck's drive, the camera's swing, the second fade and the wait are all timed by this, so
// they end together.
constexpr float kTow = 5;
constexpr float kFilling = 5;
constexpr float kCameraReturn = 0.5f;

// Metres.
constexpr float kSceneDistance = 5;
constexpr float kSceneHeight = 3;

// Degrees of yaw from behind the car.
constexpr Vec3 kFromTheFront{0, 180, 0};
constexpr Vec3 kFromTheFrontCorner{0, 160, 0};

/// Swings the view round, whichever way the chase itself would turn.
void SwingCamera(Vec3 from, Vec3 to, float seconds) {
  CarCamera().transform().SetEulerAngles(from);
  Tweens::RotateTo(CarCamera().transform(), to, seconds);
}

}  // namespace

// Fades to black, shows the truck carrying the car, fades again to put the car at the pump unseen,
// and hands over to `ActiveFillEnergy`.
Routine UILostGarCtrl::CallCarRescue() {
  MenuController& mc = *MenuController::Instance;
  mc.gamePlayParent->Close();
  FadeBlack(1, kBeforeTowFade);
  // The fade starts after 0.5 s and takes 1 s, so the screen is black after 1.5 s.
  co_await WaitRealSeconds(kBeforeTowFade + kFade);

  if (!mc.gpm->gasPumpCtrl || !mc.gpm->gasPumpCtrl->gameObject().ActiveInHierarchy()) {
    mc.uiTutPos->ActiveGasStation();
  }
  // Read after the call above, which has to leave a station here, and held across the waits.
  const Ref<GasPumpCtrl> station = mc.gpm->gasPumpCtrl;
  DriveTowTruck(*station);
  FadeBlack(0);
  // Starts 4 s into the tow and lasts 1 s, so the screen is black as the 5 s end.
  FadeBlack(1, kTow - kFade);
  co_await WaitRealSeconds(kTow);

  // A tween still running would go on carrying the car with the truck, and turning the camera,
  // after both are placed at the pump.
  Tweens::Kill(mc.gpm->objCarRescue);
  Tweens::Kill(CarCamera().transform());
  StandAtPump(*station);
  co_await WaitRealSeconds(kFade);

  FadeBlack(0);
  StartRoutine(ActiveFillEnergy(false));
}

void UILostGarCtrl::DriveTowTruck(const GasPumpCtrl& station) {
  const GamePlayManager& gpm = *GamePlayManager::Instance;
  const Pose start = station.startCarRescue->GetPose();
  const Vec3 end = station.endCarRescue->Position();
  // The tween goes on calling this after the method has returned, so both ends of the way are
  // captured by value. At a share of 0.5 the truck is halfway, still facing as at the start.
  const auto moveTruck = [&gpm, start, end](float share) {
    gpm.objCarRescue->transform().SetPose(Mix(start.position, end, share), start.rotation);
    // The car follows the truck through `CarryCar`, so the tow is not counted as driven.
    gpm.menuController->statistics.CarryCar({gpm.trsOnCarRescue->Position(), start.rotation});
    StopCar();
  };
  Show(gpm.objCarRescue);
  // Puts truck and car in place before the tween's first step.
  moveTruck(0);
  Tweens::Value(gpm.objCarRescue, 0, 1, kTow, moveTruck);
  SetCamDistanceRescue();
  const Vec3 heading = ToEuler(start.rotation);
  SwingCamera(heading + kFromTheFront, heading, kTow);
}

Routine UILostGarCtrl::CallGasStation(bool paidInCash) {
  MenuController::Instance->gamePlayParent->Close();
  FadeBlack(1);
  co_await WaitRealSeconds(kFade);

  // Unlike `CallCarRescue`, this needs a station to be set already.
  StandAtPump(*GamePlayManager::Instance->gasPumpCtrl);
  SetCamDistanceRescue();
  // The black begins to lift after a further second, just as the filling starts.
  FadeBlack(0, kFade);
  co_await WaitRealSeconds(kFade);

  StartRoutine(ActiveFillEnergy(paidInCash));
}

void UILostGarCtrl::StandAtPump(const GasPumpCtrl& station) {
  const GamePlayManager& gpm = *GamePlayManager::Instance;
  HoldCar(true);
  gpm.menuController->statistics.CarryCar(station.carTrs->GetPose());
  StopCar();
  CarCamera().transform().SetEulerAngles(station.carTrs->EulerAngles() + kFromTheFront);
  Show(gpm.gasHuman);
  gpm.gasHuman->transform().SetPose(station.humanTrs->GetPose());
}

Routine UILostGarCtrl::ActiveFillEnergy(bool paidInCash) {
  const GamePlayManager& gpm = *GamePlayManager::Instance;
  const GasPumpCtrl& station = *gpm.gasPumpCtrl;
  Hide(station.objPark);
  // A station without a place for the truck has the truck hidden instead.
  if (station.trsCarRescue) {
    gpm.objCarRescue->transform().SetPose(station.trsCarRescue->GetPose());
  } else {
    Hide(gpm.objCarRescue);
  }
  Show(objFillGas);
  sliderGas->SetFillAmount(0);
  UiTweens::Fill(*sliderGas, 1, kFilling);
  const Vec3 heading = station.carTrs->EulerAngles();
  SwingCamera(heading + kFromTheFront, heading + kFromTheFrontCorner, kFilling);
  isAds = paidInCash;
  // Called as the filling starts; the bar is a display that runs for its own 5 s.
  TheManager.FillGas();
  DeactiveLosGas();
  co_await WaitRealSeconds(kFilling);

  Hide(objFillGas);
  SetCamDistanceDrive();
  stage_ = Stage::kFull;
  Show(objFullEnergy);
  ZoomIn(*rectFullEnergy, *cvFullEnergy);
  MenuController::Instance->gamePlayParent->Open(kHudReturnDelay);
}

void UILostGarCtrl::FadeBlack(float alpha, float delay) {
  UiTweens::Fade(*cvBlackMask, alpha, kFade).SetDelay(delay).Real();
}

void UILostGarCtrl::SetCamDistanceRescue() {
  MenuController::Instance->cameras.UseTPSCamera();
  CarCamera().TPSDistance = kSceneDistance;
  CarCamera().TPSHeight = kSceneHeight;
}

void UILostGarCtrl::SetCamDistanceDrive() {
  const Cameras& cameras = MenuController::Instance->cameras;
  // Distance and height travel as one value, so they return together from wherever the scene left
  // them.
  const auto get = [] { return Vec2(CarCamera().TPSDistance, CarCamera().TPSHeight); };
  const auto set = [](Vec2 place) {
    CarCamera().TPSDistance = place.x;
    CarCamera().TPSHeight = place.y;
  };
  const Vec2 driving(cameras.DrivingDistance(), cameras.DrivingHeight());
  Tweens::To(CarCamera(), get, set, driving, kCameraReturn);
}

}  // namespace world
