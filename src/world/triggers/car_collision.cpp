/*
 * Follows the car's contact with the ground and passes tagged triggers on to their handlers.
 * FixedUpdate counts the wheels and calls Land or TakeOff, which keep `grounded` and tell the
 * recovery, the scoring and the camera. Collisions mark a car in the air as touched and can end a
 * drift. Triggers go through RouteOf to a member function.
 */
#include "world/triggers/car_collision.h"

#include "world/menu_controller.h"
#include "world/player.h"

namespace world {
namespace {

/// Metres a second straight into a wall at which a drift is lost; a brush is forgiven.
constexpr float kDriftEndingImpact = 3;
/// The upward part of a contact's normal above which it is ground, and no wall.
constexpr float kGroundNormal = 0.5f;

bool HitsWall(const Collision& collision) {
  return std::ranges::any_of(collision.contacts, [&collision](const ContactPoint& contact) {
    // Both tests must hold for the same contact. Sliding along a wall at 20 m/s with 2 m/s into it
    // is forgiven; 4 m/s into it is not.
    return std::abs(contact.normal.y) < kGroundNormal &&
           std::abs(glm::dot(contact.normal, collision.relativeVelocity)) > kDriftEndingImpact;
  });
}

}  // namespace

void CarCollision::Start() {
  vantorController = Get<Vantor_CarControllerV3>();
}

void CarCollision::FixedUpdate() {
  const int wheelsDown = vantorController->GroundedWheels();
  // Land runs again in each step with all wheels down, so it must stay repeatable, while TakeOff
  // runs once for each flight. With one to three wheels down the last state holds.
  if (wheelsDown == kWheelCount) {
    Land();
  } else if (wheelsDown == 0 && grounded) {
    TakeOff();
  }
}

void CarCollision::Land() {
  grounded = true;
  firstTimeGrounded = true;
  touched = false;
  if (menuController) {
    menuController->recovery.OnWheels();
  }
  if (TheManager.vantor_camera) {
    CarCamera().carGrounded = true;
  }
}

void CarCollision::TakeOff() {
  grounded = false;
  vantorController->rigid->SetAngularVelocity({});
  if (menuController) {
    menuController->scoring.jumpedPoint = transform().Position();
  }
  if (TheManager.vantor_camera) {
    CarCamera().carGrounded = false;
  }
}

void CarCollision::OnTriggerEnter(Collider& other) {
  // The handlers use menuController without a check of their own, so this test has to come first.
  const Route* route = RouteOf(other.gameObject().tag);
  if (route && menuController) {
    (this->*route->enter)(other.gameObject());
  }
}

void CarCollision::OnTriggerExit(Collider& other) {
  const Route* route = RouteOf(other.gameObject().tag);
  if (route && route->exit && menuController) {
    (this->*route->exit)(other.gameObject());
  }
}

void CarCollision::OnCollisionEnter(const Collision& collision) {
  OnCollisionStay(collision);
  // A body counts from just over half the car's mass: for a car of 1500 kg, anything above 750 kg.
  // Lighter loose objects never cost the drift.
  const bool fixedOrHeavy = !collision.rigidbody || collision.rigidbody->IsKinematic() ||
                            collision.rigidbody->Mass() * 2 > vantorController->rigid->Mass();
  if (menuController && menuController->scoring.DriftAtStake() && fixedOrHeavy &&
      HitsWall(collision)) {
    menuController->scoring.CollidedCar();
  }
}

void CarCollision::OnCollisionStay(const Collision& collision) {
  // Only contacts in the air count, and Land clears the mark again. Breakable props are exempt.
  if (!TheManager.menu && !grounded && collision.gameObject().tag != "destructibleProp") {
    touched = true;
  }
}

}  // namespace world
