/*
 * Small self-running props: each sets up a tween or timer once in `Start`, acts in every physics
 * step, or waits for a collision or click.
 */
#include "world/props/props.h"

#include "core/ad_calls.h"
#include "platform/physics/collision.h"

namespace world {
namespace {

constexpr Vec3 kBoosterForce{0, 0, 50'000};  // Newtons.
constexpr float kSwingSeconds = 3;
constexpr float kGlideTimeFactor = 1.5f;
constexpr float kRotatorShare = 0.7f;
constexpr float kFlashSeconds = 0.5f;
constexpr float kPropMass = 15;  // Kilograms.

}  // namespace

void SpeedBooster::FixedUpdate() {
  // The force follows the car's own axes, so it pushes along the nose whichever way the car faces.
  carRigidbody->AddRelativeForce(kBoosterForce);
}

void HammerMover::Start() {
  const Vec3 angles = transform().EulerAngles();
  Tweens::RotateTo(transform(), {angles.x, angles.y, rotateZ}, kSwingSeconds)
      .SetEase(Ease::kInOutQuad)
      .SetLoop(Loop::kPingPong);
}

void PlatformMover::Start() {
  // The target is an offset from the starting place, in the parent's space. A `movingTime` of 2
  // gives 3 seconds each way.
  Tweens::MoveToLocal(transform(), transform().LocalPosition() + moveDistance,
                      movingTime * kGlideTimeFactor)
      .SetEase(Ease::kInOutCubic)
      .SetLoop(Loop::kPingPong);
}

void RigidbodyRotator::FixedUpdate() {
  dr = Euler(velocity * kRotatorShare * Time::Delta());
  // Multiplying on the right turns the body about its own axes.
  rb->MoveRotation(rb->Rotation() * dr);
}

void bomsphere::Start() {
  Destroy(gameObject(), kFlashSeconds);
}

void propcollision::OnCollisionEnter(const Collision& collision) {
  GameObject& other = collision.gameObject();
  // A prop that already has a body is left alone, so repeated hits add no second one.
  if (other.tag == "prop" && !other.Get<Rigidbody>()) {
    other.Add<Rigidbody>(kPropMass);
  }
}

void DisableObjectButton::OnClick() {
  ShowInterstial(PositionAds::gameplay_settings, [this] {
    Hide(objectToDisable);
    Time::SetScale(1);
  });
}

}  // namespace world
