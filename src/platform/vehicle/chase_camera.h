// A camera that follows a vehicle from behind, or rides wherever it is parented.
#pragma once

#include "platform/render/camera.h"
#include "platform/scene/game_object.h"

namespace platform {

/// How a vehicle likes to be framed; it stands on the vehicle.
class VehicleCameraConfig : public Component {
 public:
  float distance = 3.6f;  ///< Metres.
  float height = 1.4f;    ///< Metres above the camera's target.
};

/// Only `TPS` places the camera. In the others it stays where it was put.
enum class CameraMode { TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP, ORBIT };

/// The chase turns from the yaw of its own transform, so setting that swings the view round.
class ChaseCamera : public Component {
 public:
  Ref<Transform> playerCar;
  Ref<Transform> pivot;  ///< The child that shakes.
  Ref<Camera> cam;       ///< Below the pivot.
  CameraMode cameraMode = CameraMode::TPS;

  float standoff = 2.3f;     ///< Metres from the target to the end of the car.
  float TPSDistance = 4.3f;  ///< Metres behind that.
  float TPSHeight = 1.4f;    ///< Metres above the target.
  float TPSMinimumFOV = 52;
  float TPSMaximumFOV = 66;
  float TPSRotationDamping = 5;  ///< The share of the way to the wanted yaw in a second.
  float TPSHeightDamping = 15;   ///< The same for the height.
  float hoodFOV = 62;

  /// Follows that object's transform, from right behind it.
  void SetPlayerCar(Ref<GameObject> car);
  /// Sets the mode, and takes the camera off whatever it was riding on.
  void ChangeCamera(CameraMode mode);
  /// Jolts the view for a hit at that many m/s.
  void CollisionShake(float impact);

  void LateUpdate() override;

 protected:
  /// Where the chase wants to be in this frame.
  struct Framing {
    float yaw = 0;
    float height = 0;  ///< In the world.
    float distance = 0;
    float fieldOfView = 0;
  };

  virtual Framing Frame() = 0;

 private:
  void Chase();
  Vec3 KeepInSight(Vec3 focus, Vec3 wanted);

  Vec3 lastTarget_;
  float height_ = 0;
  float distance_ = 0;
  float reach_ = 1;  ///< The share of the way out to its place that walls leave free.
  float jolt_ = 0;   ///< Degrees.
  bool snap_ = true;
};

}  // namespace platform
