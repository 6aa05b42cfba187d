// Small things that are done to the built car.
#include "core/car/stock_car_properties.h"
#include "core/the_manager.h"
#include "core/vehicle/vantor_car_controller.h"
#include "world/game_play_manager.h"
#include "world/service/smoke_fx_ctrl.h"

namespace core {

float GameState::stockCarViewDistance() const {
  return carObject->Get<StockCarProperties>()->stockCarViewDistance;
}

// A setting of 0.87 gives the car's stock distance; 1.07 gives 1.3 times that.
float GameState::ChaseDistance(float viewSetting) const {
  return stockCarViewDistance() * ((viewSetting - 0.87f) * 1.5f + 1);
}

// Goes through the rigid body, so the move takes effect with the physics step, whereas SetPos
// changes the transform at once.
void GameState::MoveCar(Vec3 position, Quat rotation) {
  if (!vantor_controller) {
    Log::Info("vantor null");
    return;
  }
  vantor_controller->rigid->MovePosition(position);
  vantor_controller->rigid->MoveRotation(rotation);
}

void GameState::SetPos(Vec3 position, Quat rotation) {
  vantor_controller->transform().SetPose(position, rotation);
}

// Sources on inactive objects keep their setting, so one that is switched on later may not match
// the last call.
void GameState::EnableCarSounds(bool enabled) {
  for (const Ref<AudioSource>& source : carObject->GetAllInChildren<AudioSource>()) {
    if (source->gameObject().ActiveInHierarchy()) {
      source->SetEnabled(enabled);
    }
  }
}

void GameState::RefillNOSTank() {
  vantor_controller->NoS = maxNosTank;
}

// The gas is held in two places, the running game and the car's own record; both are filled before
// the record is saved.
void GameState::FillGas() {
  world::GamePlayManager::Instance->gas = StockCarProperties::kFull;
  scp->gas = StockCarProperties::kFull;
  scp->SaveGasCar();
}

void GameState::RepairCarBody() {
  vantor_controller->repairNow = true;
  scp->hp = StockCarProperties::kFull;
  scp->SaveHpCar();
  vantor_controller->smoke->CloseParticle();
}

void GameState::SetActiveLensFlares(bool active) {
  const int direction = vantor_controller->direction;
  reverseLensFlares->SetActive(direction == -1 && active);
  // At a direction of 0 the brake flares stay as they were, while the reverse flares go off.
  if (direction != 0) {
    brakeLensFlares->SetActive(direction == 1 && active);
  }
}

}  // namespace core
