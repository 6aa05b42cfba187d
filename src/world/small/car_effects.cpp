/*
 * Switches traffic lights by the hour or by their distance to the player, and attaches exhaust
 * puffs to the player's chassis.
 */
#include "world/small/car_effects.h"

#include "platform/outdoors/sky.h"
#include "world/player.h"

namespace world {
namespace {

constexpr float kLightsOnHour = 18;
constexpr float kLightsOffHour = 6;

}  // namespace

void LightCarAICtrl::Start() {
  sky = Sky::Instance;
}

void LightCarAICtrl::Update() {
  // The span crosses midnight, hence the "or": 23 passes the first test, 5 the second, 12 neither.
  headLight->SetActive(sky->hour >= kLightsOnHour || sky->hour <= kLightsOffHour);
}

void HeadLightAICtrl::Update() {
  const Vec3 player = CarPosition();
  distanceCar2Car = glm::distance(centerTrs->Position(), player);
  for (const Ref<GameObject>& light : {leftLight, rightLight}) {
    // With the centre 10 m away, a light at 9.5 m shows and one at 10.5 m does not.
    light->SetActive(distanceCar2Car > glm::distance(light->transform().Position(), player));
  }
}

void ExhaustParticleSpawner::SpawnParticle() {
  const std::string& scene = Scenes::ActiveName();
  if (scene != "TuningShop" && scene != "CarShop" && scene != "MainGarage") {
    Instantiate(exhaustParticle, transform().Position(), transform().Rotation(), Car().chassis);
  }
}

}  // namespace world
