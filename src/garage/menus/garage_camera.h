// The camera rig that looks at the shown car, and its moves between views.
#pragma once

#include "garage/menus/orbit.h"
#include "garage/prelude.h"

namespace garage {

/// Every move takes a second unless told otherwise, and replaces the last of its kind.
class GarageCamera : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  static constexpr float kMoveSeconds = 1;
  static constexpr Vec3 kShowroomCenter{-0.818f, 1.25f, 0.5f};
  static constexpr float kShowroomYaw = -145;
  static constexpr float kRestYaw = -140;
  static constexpr float kRestPitch = 5;
  static constexpr float kWorkshopHeight = 1;  ///< Of the centre while customising.

  // The rig, from the outside in.
  Ref<Transform> cameraCenter;       ///< What the camera turns around.
  Ref<Transform> cameraRotatePivot;  ///< Turned by the finger.
  Ref<Transform> screenRatioPivot;
  Ref<Transform> cameraAnimPivot;
  Ref<Transform> myCamera;

  Ref<Camera> mainCamera;
  Ref<CameraRotateAroundObject> cameraRotateAround;
  Ref<GameObject> cameraRotateButton;
  Ref<GameObject> cameraAroundButton;  ///< The orbit's touch area in the look-at-car view.
  float cameraStartZ = 0;
  Vec3 startedCameraCenterPos;
  Vec3 animPivotRest;

  /// Notes the rig's rest, and stands back on a narrow screen.
  void Prepare();
  void TweenCamera(float cameraCenterRotationY, float cameraObjectPositionZ,
                   float cameraObjectPositionY, float cameraObjectPositionX,
                   float cameraCenterRotationX);
  /// Turns the centre and leaves its pitch alone.
  void TurnCenter(float yaw, float roll = 0);
  void MoveCenter(Vec3 position);
  /// Moves the centre up or down only.
  void RaiseCenter(float y, Ease ease = Ease::kInOutCubic);
  /// Freezes the orbit and takes its pivot back to rest.
  void ResetOrbit();
  /// The view in which cars are browsed.
  void ViewShowroom();
  /// Back from a close view of one part.
  void ViewWholeCar() { TweenCamera(kRestYaw, cameraStartZ, 0, 0, kRestPitch); }

 private:
  // Where the centre is heading, so that a move which interrupts another leaves no half-way tilt.
  float pitch_ = kRestPitch;
  float roll_ = 0;
};

}  // namespace garage
