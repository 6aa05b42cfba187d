/*
 * Runs the race from the start lights to the final menu and refreshes the player's readings each
 * frame. The lights release all the engines at once through SetRunning. Laps and places come from
 * the progress that each car's TrackManager measures, with index 0 being the player in both
 * arrays. Passing the last lap freezes the place and swaps the race cameras for the final one.
 */
#include "kits/race/ui_manager.h"

#include <fmt/format.h>

#include "core/showing.h"
#include "kits/race/car_engine.h"
#include "kits/race/circuit.h"
#include "platform/render/mesh_renderer.h"

namespace kits {
namespace {

constexpr float kSecondsUntilLights = 5;
constexpr std::array kOrdinals = {"1st", "2nd", "3rd", "4th"};

}  // namespace

void UiManager::Awake() {
  if (!instMenuUi) {
    instMenuUi = Instantiate(menuTemplate);
  }
  ShowInterior(false);
  // Must follow ShowInterior, which has just shown the speedometer. It stays hidden until a later
  // ShowInterior(false), such as the one in IniciaStartGird.
  Hide(speedometer);
  txtCamName->text = "Change camera";
  for (std::size_t i = 0; i < car.size(); ++i) {
    carControl[i] = car[i]->Get<TrackManager>();
  }
  SetRunning(false);
  StartRoutine(RunLights());
  for (const Ref<GameObject>& lamp : startLights) {
    Hide(lamp);
  }
}

Routine UiManager::RunLights() {
  co_await WaitSeconds(kSecondsUntilLights);
  // One lamp shows at a time: each pass lights the next and hides those before it. With the
  // default waitTime, green comes 5 + 3 * 2 = 11 seconds after the routine starts.
  for (std::size_t lit = 0; lit < startLights.size(); ++lit) {
    for (std::size_t lamp = 0; lamp <= lit; ++lamp) {
      SetShown(startLights[lamp], lamp == lit);
    }
    co_await WaitSeconds(waitTime);
  }
  SetRunning(true);
}

void UiManager::SetRunning(bool green) {
  running = green;
  rendStartLight->material = green ? lightTextureG : lightTextureR;
  // The engines share the flag's state, so the cars are held and released together with the light.
  for (const Ref<CarEngine>& engine : car) {
    engine->_start = green;
  }
}

void UiManager::Update() {
  const CarEngine& player = *car[0];
  ShowSpeed();
  // The lookup throws for a gear without a sprite, so the list must cover every value the engine
  // can report.
  imgGear->sprite = sptGear.at(player.GetCurrentGear());
  rpmSlider->SetFillAmount(player.GetCurrentRPM() / rpmSliderMax);
  txtRPMPainel->text = std::to_string(static_cast<int>(player.GetCurrentRPM()));
  // The place is the one in which the line was crossed, whoever drives past afterwards.
  if (running && lap <= totalLaps) {
    ShowPlace();
  }
  // Read after the place is shown: in the frame that completes the last lap the old count still
  // applies, so the place is worked out once more before it freezes.
  lap = carControl[0]->CurrentLap();
  txtLap->text = std::to_string(lap);
  if (lap > totalLaps) {
    Hide(btoCams, cameras);
    Show(finalMenu, finalCam);
  }
}

void UiManager::ShowSpeed() {
  const CarEngine& player = *car[0];
  if (player.GetCurrentMPS() <= 0) {
    txtSpeed->text = "000";
    return;
  }
  txtKm->text = player.speedTypeMPH ? "mph" : "Km/h";
  txtSpeed->text = player.speedTypeMPH
                       ? std::to_string(static_cast<int>(player.GetCurrentMPH()))
                       : fmt::format("{:03}", static_cast<int>(player.GetCurrentKPH()));
  txtSpeedPainel->text = txtSpeed->text + " " + txtKm->text;
}

void UiManager::ShowPlace() {
  const float own = carControl[0]->_progressDistance;
  int place = 1;
  bool level = false;
  for (const Ref<TrackManager>& rival : std::span(carControl).subspan(1)) {
    // The place is one more than the number of rivals ahead. At 120 m against 150, 90 and 130 the
    // player is third.
    place += rival->_progressDistance > own ? 1 : 0;
    level = level || rival->_progressDistance == own;
  }
  // A tie with any rival shows last place, as on the grid, where every car's progress is still
  // zero.
  place = level ? static_cast<int>(car.size()) : place;
  pos1->text = std::to_string(place);
  txtFinal->text = fmt::format("You finished {}.", kOrdinals[place - 1]);
  carControl[0]->_startPosition = place;
}

void UiManager::NextCamera() {
  // Wraps to the first camera after the last; the list must not be empty.
  currentActiveCam = (currentActiveCam + 1) % static_cast<int>(cameras.size());
  Hide(cameras);
  Show(cameras[currentActiveCam]);
  txtCamName->text = cameras[currentActiveCam]->name;
  // The interior is chosen by the camera object's name, so renaming that object would leave the
  // exterior view on.
  ShowInterior(txtCamName->text == "Driver Camera");
}

void UiManager::IniciaStartGird() {
  Show(cameras.front(), btoCams);
  StartRoutine(RunLights());
  ShowInterior(false);
}

void UiManager::ShowInterior(bool inside) {
  car[0]->interiorActive = inside ? 1 : 0;
  SetShown(interiorHi, inside);
  SetShown(interiorLow, !inside);
  SetShown(speedometer, !inside);
}

}  // namespace kits
