/*
 * Reads the car's stance into two sliders and, on each Update, writes the sliders' stance back to
 * the car, so UpdateSliders has to come first or the car takes on whatever the sliders last held.
 */
#include "garage/workshop/widgets/tuning_stance_setter.h"

#include "core/the_manager.h"
#include "core/vehicle/vantor_car_controller.h"

namespace garage {
namespace {

constexpr float kLowestHeight = 0.02f;
constexpr float kFillPerMetre = 5;

}  // namespace

void TuningStanceSetter::UpdateSliders() {
  auto& wheel = TheManager.vantor_controller->Wheel(kFrontLeft);
  camberSlider->SetFillAmount(wheel.camber / camberMultiplier);
  heightSlider->SetFillAmount((wheel.wheelCollider().suspensionDistance - kLowestHeight) *
                              kFillPerMetre);
}

float TuningStanceSetter::Camber() const {
  return camberSlider->FillAmount() * camberMultiplier;
}

float TuningStanceSetter::Height() const {
  // An empty slider gives 0.02 m, a half 0.12 m and a full one 0.22 m.
  return heightSlider->FillAmount() / kFillPerMetre + kLowestHeight;
}

void TuningStanceSetter::Update() {
  camberValue = Camber();
  heightValue = Height();
  TheManager.SetSuspension(camberValue, heightValue);
}

}  // namespace garage
