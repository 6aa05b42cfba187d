/*
 * Sets how much smoke and fire a damaged car gives off, anew on each update from its health.
 */
#include "world/service/smoke_fx_ctrl.h"

#include "core/car/stock_car_properties.h"
#include "core/the_manager.h"
#include "platform/render/particle_system.h"

namespace world {
namespace {

// The health below which each begins.
constexpr int kSmokeHealth = 25;
constexpr int kFireHealth = 20;
constexpr float kHealthRange = 100;

void Emit(ParticleSystem& particles, int& emission, int threshold) {
  if (particles.IsPlaying()) {
    // Health 10 gives 15 of smoke and 10 of fire; below -100 the clamp holds them at 125 and 120.
    emission = threshold - static_cast<int>(Clamp(TheManager.scp->hp, -kHealthRange, kHealthRange));
    particles.rateOverTime = static_cast<float>(emission);
  }
}

}  // namespace

void SmokeFXCtrl::Update() {
  Emit(*smoke, emissionSmoke, kSmokeHealth);
  Emit(*fire, emissionFire, kFireHealth);
}

}  // namespace world
