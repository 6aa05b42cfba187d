/*
 * Moves cameras for looking over a scene: a keyboard-driven point, an automatic orbit, a free
 * flight and a mouse orbit. Each component works out its own pose every frame from input, elapsed
 * time and its fields. The two orbits do so in LateUpdate, after targets have moved in Update, and
 * stand still without a target.
 */
#include "world/view/inspection_cameras.h"

#include "platform/input/input.h"
#include "platform/physics/rigidbody.h"

namespace world {
namespace {

constexpr float kTargetSpeed = 100;  // Metres a second.
constexpr float kOrbitMouseScale = 0.02f;
constexpr float kOrbitFollowRate = 2;  // The share of the way in a second.

/// Turns one vector towards another about the origin, while its length changes evenly.
Vec3 SlerpVector(Vec3 from, Vec3 to, float t) {
  // Halfway from (2, 0, 0) to (0, 0, 4), the result points 45 degrees between the two and is 3
  // long.
  const Quat turn = AngleAxis(AngleBetween(from, to) * Clamp01(t), glm::cross(from, to));
  // A zero start has no direction to turn, so the end's direction is taken at once.
  const Vec3 direction = Normalized(from == Vec3() ? to : turn * from);
  return direction * Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void CameraTarget::Update() {
  const Vec3 input(Input::AxisRaw("Horizontal"), 0, Input::AxisRaw("Vertical"));
  transform().SetPosition(transform().Position() + input * kTargetSpeed * Time::Delta());
}

void ArielCam::Start() {
  if (!Target) {
    Log::Info("ArielCam: a target object must be assigned");
  }
  _orbitAngle = InitialAngle;
}

void ArielCam::LateUpdate() {
  if (!Target) {
    return;
  }
  // Wrapped to stay within one turn: 359.5 plus a step of 1 becomes 0.5.
  _orbitAngle = Repeat(_orbitAngle + OrbitSpeed * Time::Delta(), 360);
  transform().SetPosition(Target->Position() + Euler(0, _orbitAngle, 0) * Offset);
  transform().LookAt(Target->Position());
}

void Camera_Flyby::OnEnable() {
  Input::SetPointerLocked(true);
}

void Camera_Flyby::OnDisable() {
  Input::SetPointerLocked(false);
}

void Camera_Flyby::Update() {
  const Vec2 turn = Input::MouseDelta() * cameraSensitivity * Time::Delta();
  rotationX += turn.x;
  // Stops at straight up and straight down, so that the view cannot tip over backwards.
  rotationY = Clamp(rotationY + turn.y, -90, 90);
  transform().SetLocalRotation(AngleAxis(rotationX, kUp) * AngleAxis(rotationY, -kRight));

  Vec3 velocity =
      Vec3(Input::Axis("Horizontal"), 0, Input::Axis("Vertical")) * normalMoveSpeed * MoveFactor();
  // Assigned after the scaling above, so Shift and Ctrl do not change the climbing speed. E and Q
  // held together cancel out.
  velocity.y = (Input::Key("E") ? climbSpeed : 0) - (Input::Key("Q") ? climbSpeed : 0);
  transform().SetPosition(transform().Position() +
                          transform().TransformDirection(velocity) * Time::Delta());
}

float Camera_Flyby::MoveFactor() const {
  if (Input::Key("LeftShift") || Input::Key("RightShift")) {
    return fastMoveFactor;
  }
  return Input::Key("LeftCtrl") || Input::Key("RightCtrl") ? slowMoveFactor : 1;
}

float CFMMouseOrbit::ClampAngle(float angle, float min, float max) {
  // Takes off one turn at most before clamping: with limits of -20 and 80, -370 becomes -10 and
  // stays, while 725 becomes 365 and ends at 80.
  return Clamp(std::abs(angle) > 360 ? angle - std::copysign(360.0f, angle) : angle, min, max);
}

void CFMMouseOrbit::Start() {
  x = transform().EulerAngles().y;
  y = transform().EulerAngles().x;
  if (const Ref<Rigidbody> body = Get<Rigidbody>()) {
    // Keeps physics from turning the camera against the orbit, and leaves the body's other
    // constraints in force.
    body->constraints |= kFreezeRotation;
  }
}

void CFMMouseOrbit::LateUpdate() {
  if (!target) {
    return;
  }
  x += Input::MouseDelta().x * xSpeed * kOrbitMouseScale;
  y = ClampAngle(y - Input::MouseDelta().y * ySpeed * kOrbitMouseScale,
                 static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  const Quat rotation = Euler(y, x, 0);
  // The target's offset is added after the rotation, so it lies along the world's axes and does
  // not swing with the orbit.
  const Vec3 position = rotation * Vec3(0, 0, -distance) + target->Position() + targetOffset;
  const float share = kOrbitFollowRate * Time::Delta();
  transform().SetPose(SlerpVector(transform().Position(), position, share),
                      Slerp(transform().Rotation(), rotation, share));
}

}  // namespace world
