// Reading and placing the player's car.
#include "core/car/stock_car_properties.h"
#include "core/the_manager.h"
#include "core/vehicle/vantor_camera.h"
#include "core/vehicle/vantor_car_controller.h"
#include "kits/race/car_engine.h"
#include "kits/race/ui_manager.h"
#include "platform/outdoors/sky.h"
#include "playtest/command.h"
#include "world/menu_controller.h"
#include "world/triggers/car_collision.h"

namespace playtest {
namespace {

using namespace core;

// Moves the car first and then gives it its speed, facing along the yaw. Without the fifth
// argument the car is set down standing.
void Place(Session&, const Args& args, Json&) {
  if (!TheManager.vantor_controller) {
    throw std::runtime_error("there is no car in this scene");
  }
  const Vec3 position(args.Number(0), args.Number(1), args.Number(2));
  const Quat rotation = Euler(0, args.Number(3), 0);
  const float kmh = args.Has(4) ? args.Number(4) : 0;
  // In the open world the statistics do the moving, so that the jump does not count as distance;
  // other scenes have no such record to protect.
  if (world::MenuController::Instance) {
    world::MenuController::Instance->statistics.CarryCar({position, rotation});  // Not driven.
  } else {
    TheManager.MoveCar(position, rotation);
  }
  TheManager.vantor_controller->Launch(kmh);
  // The speed is kept in m/s and without sign: 72 km/h becomes 20, and so does -72.
  TheManager.vantor_controller->lastVelocity = std::abs(kmh) / kKmhPerMps;  // It was no crash.
  if (TheManager.vantor_camera) {
    TheManager.vantor_camera->transform().SetRotation(rotation);
  }
}

void SetHour(Session&, const Args& args, Json&) {
  if (!Sky::Instance) {
    throw std::runtime_error("there is no sky in this scene");
  }
  Sky::Instance->hour = args.Number(0);
}

/// The player's car of the lap race, which has neither health, fuel nor nitro.
Json RaceCarState() {
  // Without a race there is no car either, and the state is a JSON null instead of an object.
  const std::vector<Ref<kits::UiManager>> races = GameObject::FindAll<kits::UiManager>();
  if (races.empty()) {
    return nullptr;
  }
  const kits::CarEngine& car = *races.front()->car[0];
  const auto grounded = [](Ref<WheelCollider> wheel) { return wheel->IsGrounded(); };
  // Uses the same keys as `CarState`, with null for what this car lacks, but leaves out `slip` and
  // `gear`. The body's velocity is in m/s and is converted, so that `speed` is in km/h.
  return {{"id", car.gameObject().name},
          {"pos", ToJson(car.transform().Position())},
          {"yaw", car.transform().EulerAngles().y},
          {"speed", glm::length(car.Get<Rigidbody>()->Velocity()) * kKmhPerMps},
          {"hp", nullptr},
          {"gas", nullptr},
          {"nos", nullptr},
          {"grounded", std::ranges::any_of(car._wheelColliders, grounded)},
          {"drifting", car.isSlipping()},
          {"canControl", car._start}};
}

}  // namespace

// Reports the car that `TheManager` holds, and falls back on the lap race's car when it holds
// none.
Json CarState() {
  const Ref<Vantor_CarControllerV3> car = TheManager.vantor_controller;
  if (!car) {
    return RaceCarState();
  }
  const StockCarProperties& stock = *car->Get<StockCarProperties>();
  const Ref<world::CarCollision> contacts = TheManager.carCollision;
  // `grounded` comes from the collision component where there is one, otherwise from at least one
  // wheel touching the ground. `gear` counts from 1 and carries the direction's sign:
  // `currentGear` 2 with direction 1 reads 3, and 0 with direction -1 reads -1.
  return {{"id", stock.carID},
          {"pos", ToJson(car->transform().Position())},
          {"yaw", car->transform().EulerAngles().y},
          {"speed", car->speed},
          {"hp", stock.hp},
          {"gas", stock.gas},
          {"nos", car->NoS},
          {"grounded", contacts ? contacts->grounded : car->GroundedWheels() > 0},
          {"drifting", car->driftingNow},
          {"canControl", car->canControl},
          {"slip", car->SlipAngle()},
          {"gear", car->direction * (car->currentGear + 1)}};
}

std::vector<Command> CarCommands() {
  // The two numbers bound the count of arguments: `place` takes four or five, which is why it asks
  // whether the fifth is there.
  return {{"place", "X Y Z YAW [KMH]", 4, 5, Place}, {"hour", "HOUR", 1, 1, SetHour}};
}

}  // namespace playtest
