/*
 * Puts the car back after a fall or a crash, or reloads the whole scene. A zone restart is a
 * routine that fades, waits and then places the car, while a reset does it in one go after an
 * interstitial. `OnWheels` ends the restarting state once the car has really landed.
 */
#include "world/scene/recovery.h"

#include "core/ad_calls.h"
#include "core/flow/scene_loader_manager.h"
#include "world/menu_controller.h"
#include "world/player.h"
#include "world/triggers/car_collision.h"

namespace world {
namespace {

constexpr float kRestartSlowdown = 6;
constexpr float kRestartSeconds = 1;
constexpr float kSceneFadeSeconds = 0.3f;

}  // namespace

void Recovery::OnWheels() {
  // The wheels still report the old ground until a physics step has followed the move.
  if (std::exchange(justMoved, false) || restarting_.Running()) {
    return;
  }
  resetingCar = false;
  restartingCar = false;
}

Routine Recovery::KeepCarSamePlace() {
  co_await NextFrame();
  StopCar();
}

void Recovery::RestartZone(Ref<Transform> restartTransform) {
  // The pose is read now, so later changes to the transform do not move the target.
  restarting_ = mc.StartRoutine(RestartZoneCar(restartTransform->GetPose()));
}

Routine Recovery::RestartZoneCar(Pose place) {
  Show(mc.faderpanel, mc.faderEvent);
  TheManager.AlphaTweener(mc.faderEvent);
  Car().KillEngine();
  // Slows the car to a sixth, 30 m/s to 5, and with gravity off it drifts behind the fade instead
  // of falling on.
  Car().rigid->SetVelocity(Car().rigid->Velocity() / kRestartSlowdown);
  Car().rigid->useGravity = false;
  co_await WaitSeconds(kRestartSeconds);

  Car().rigid->useGravity = true;
  mc.noGravity.ExitNoGravityZone();
  mc.cameras.UseTPSCamera();
  Car().StartEngine();
  mc.statistics.CarryCar({place.position + kDropHeight, place.rotation});
  CarCamera().transform().SetRotation(place.rotation);
  // Clears what is left of the speed, or the car would carry it into the new place.
  StopCar();
}

void Recovery::ResetCar() {
  ShowInterstial(PositionAds::gameplay_repair_car, [this] {
    CarCollision& contact = *TheManager.carCollision;
    // Checked after the interstitial, against the contacts of that moment.
    if (!contact.touched && !contact.grounded) {
      return;
    }
    // Keeps just the heading: angles of (20, 90, 170) become (0, 90, 0).
    const Quat upright = Euler(0, Car().transform().EulerAngles().y, 0);
    mc.statistics.CarryCar({CarPosition() + kDropHeight, upright});
    contact.touched = false;
  });
}

void Recovery::RestartGameButton() {
  mc.StartRoutine(RestartGame());
}

Routine Recovery::RestartGame() {
  Show(mc.faderpanel, mc.sceneLoadFade);
  TheManager.AlphaTweener(mc.sceneLoadFade);
  // Real time, so the fade also passes while the game is stopped.
  co_await WaitRealSeconds(kSceneFadeSeconds);
  SceneLoaderManager::LoadThrough(Scenes::ActiveName());
}

}  // namespace world
