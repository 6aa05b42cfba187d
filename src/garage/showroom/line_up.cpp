/*
 * Builds the showroom's cars, fits each with wheels, stance and lamps, and makes one of them the
 * current car. `InstantiateCars` places all of them on the same stand; `ShowCar` then leaves one
 * visible and `Follow` points the garage and `TheManager` at it. `TheManager` doubles as working
 * state: `Place` overwrites its car, controller and wheel IDs each time. `Follow` and
 * `DressCurrentCar` therefore have to run after the placing, or it would go on describing the last
 * car built.
 */
#include "garage/showroom/line_up.h"

#include "core/car/car_fitting.h"
#include "core/keys.h"
#include "core/records/data_game_manager.h"
#include "core/save/saved_values.h"
#include "core/vehicle/vantor_car_controller.h"
#include "garage/main_garage_manager.h"
#include "platform/render/projector.h"
#include "world/triggers/car_collision.h"

namespace garage {
namespace {

constexpr float kReflectStrength = 0.8f;
constexpr float kShadowUnderLeds = 0.7f;  ///< Of the glow's size.
constexpr int kStillFrames = 10;

// Reads the rim and tire IDs from `TheManager`, not from `scp`, so they must already be those of
// this car.
void MountCurrentWheels(const GameObject& car, StockCarProperties& scp) {
  const WheelObjects& mounts = car.Get<PartKeeperSimple>()->wheelPositions;
  scp.rimsFirst = MountWheels(mounts, RimPath(TheManager.currentRimID), TurnedSide::kRight,
                              TheManager.CurrentRimSize(TheManager.currentTireSizeID));
  scp.tiresFirst = MountWheels(mounts, TirePath(TheManager.currentTireSizeID), TurnedSide::kRight);
}

/// Gives `TheManager`'s car its saved wheels and stance if it is owned, and its stock ones if not.
void FitWheels(StockCarProperties& scp) {
  const Vantor_CarControllerV3& car = *TheManager.vantor_controller;
  // Read before `SetSuspension` is called, so these are the wheel positions that the model came
  // with.
  scp.stockFrontPositionX = car.Wheel(kFrontRight).transform().LocalPosition().x;
  scp.stockRearPositionX = car.Wheel(kRearRight).transform().LocalPosition().x;
  TheManager.stockFrontPositionX = scp.stockFrontPositionX;
  TheManager.stockRearPositionX = scp.stockRearPositionX;
  if (OwnsCar(scp.carID)) {
    // `GetCurrentCarValues` is not told which car is meant, so the ID is set first.
    TheManager.currentCarID = scp.carID;
    TheManager.GetCurrentCarValues(false);
    TheManager.SetSuspension(Prefs::GetFloat(scp.carID + car_keys::kCurrentCamberValue),
                             Prefs::GetFloat(scp.carID + car_keys::kCurrentSuspensionHeightValue));
  } else {
    // Without these two lines a car that is not owned would be mounted with the wheel IDs left by
    // the car before it.
    TheManager.currentTireSizeID = scp.stockTireSizeID;
    TheManager.currentRimID = scp.stockRimID;
    TheManager.SetSuspension(scp.stockCamber, scp.stockSuspensionHeight);
  }
  MountCurrentWheels(scp.gameObject(), scp);
}

}  // namespace

void LineUp::InstantiateCars() {
  garageLoaded = true;
  TheManager.menu = true;
  TheManager.GetMaterials();
  for (const MaterialPtr& paint :
       {TheManager.carMainMaterial, TheManager.hoodMat, TheManager.roofMat}) {
    paint->cube = reflactionGara;
    paint->reflectStrength = kReflectStrength;
  }
  cars.clear();
  for (const DataCarObj& entry : DataGameManager::Instance->dataCarManager->listDataCarObj) {
    cars.push_back(Place(entry.carObj));
    // `Place` has just left the new car's controller in `TheManager`, so this acts on that car.
    TheManager.vantor_controller->DamageInit();
  }
  ShowCurrentCar();
}

void LineUp::InstantiateCurrentCar() {
  TheManager.GetMaterials();
  TheManager.GetCurrentCarValues(true);
  firstCarObject = Place(CarModelPath(SavedCarID()));
  // `Follow` sets `TheManager.scp` to the new car. The earlier value is put back afterwards, so
  // from here on `mgm.scp` and `TheManager.scp` may name different cars.
  const Ref<StockCarProperties> lineUpCar = TheManager.scp;
  Follow(*firstCarObject);
  TheManager.scp = lineUpCar;
  DressCurrentCar();
}

Ref<GameObject> LineUp::Place(const ModelName& model) {
  const Transform& stand = carPosition->transform();
  const Ref<GameObject> car = Instantiate(model, stand.Position(), stand.Rotation(), carPosition);
  TheManager.carObject = car;
  TheManager.vantor_controller = car->Get<Vantor_CarControllerV3>();
  TheManager.EnableCarSounds(false);
  FitWheels(*car->Get<StockCarProperties>());

  // Height is left free, so the body can still settle on its suspension while it keeps its place
  // on the stand.
  TheManager.vantor_controller->rigid->constraints = kFreezePositionX | kFreezePositionZ;
  TheManager.vantor_controller->steerInput = kDisplaySteering;
  car->Get<world::CarCollision>()->SetEnabled(false);
  const LensFlaresArray& lamps = *car->Get<LensFlaresArray>();
  Hide(lamps.reverselights, lamps.backlights, lamps.indicators);
  Show(lamps.headlights, lamps.brakelights);
  TheManager.SetBrakeMaterial(TheManager.brakeLightsOnDefaultEmmision);

  CarKeeper& keeper = *car->Get<CarKeeper>();
  FitLedProjector(keeper);
  carLedProjector = keeper.ledProjector->Get<Projector>();
  CreateLensPivots(keeper, *car->Get<PartKeeperSimple>()->partsParentPosition);
  return car;
}

// The caller sets the wanted rim and tire IDs in `TheManager` beforehand.
void LineUp::InstantiateCurrentRims(int carNumber, StockCarProperties& scp) {
  MountCurrentWheels(*cars.at(carNumber), scp);
}

// Searches from the end, so if cars 2 and 5 share an ID the answer is 5. An ID that is not in the
// line-up gives the number of the car already shown.
int LineUp::NumberOf(const std::string& carID) const {
  for (int number = static_cast<int>(cars.size()) - 1; number >= 0; --number) {
    if (cars[number]->Get<StockCarProperties>()->carID == carID) {
      return number;
    }
  }
  return currentCarNumber;
}

// `carNumber` must lie within `cars`: `at` throws for any other, and so for every number while the
// list is empty.
void LineUp::ShowCar(int carNumber) {
  currentCarNumber = carNumber;
  const Ref<GameObject> shown = cars.at(carNumber);
  for (const Ref<GameObject>& car : cars) {
    SetShown(car, car == shown);
  }
  // Back to the stand's origin, whatever moved the car while it was last shown.
  shown->transform().SetLocalPosition({});
  Follow(*shown);
}

void LineUp::ShowCurrentCar() {
  ShowCar(NumberOf(SavedCarID()));
  DressCurrentCar();
}

// Keeps `mgm` and `TheManager` on the same car, since code reads from both. It does not change
// which car is visible.
void LineUp::Follow(GameObject& car) {
  mgm.scp = car.Get<StockCarProperties>();
  mgm.currentCarID = mgm.scp->carID;
  mgm.showroom.currentPrice = mgm.scp->price;
  carKeeper = car.Get<CarKeeper>();
  currentPartKeeper = car.Get<PartKeeperSimple>();
  currentPartsPosition = currentPartKeeper->partsParentPosition;
  partsPivot = currentPartsPosition;
  UseLensPivots(*carKeeper);

  TheManager.scp = mgm.scp;
  TheManager.currentCarID = mgm.currentCarID;
  TheManager.carObject = car;
  TheManager.vantor_controller = car.Get<Vantor_CarControllerV3>();
  TheManager.currentHeadLensFlareStrenght = mgm.scp->headLensStrenght;
}

void LineUp::DressCurrentCar() {
  TheManager.GetCurrentCarValues(true);
  mgm.showroom.UpdateCarValues();
  UpdateMaterials();
  UpdateCarLeds();
  // Comes after `UpdateMaterials`, which writes the stock colours and would overwrite part colours
  // set on the same materials.
  TheManager.SetPartColors();
  mgm.StartRoutine(KeepCarSamePlace());
}

void LineUp::UpdateMaterials() {
  const StockValues& stock = *mgm.scp;
  const GameState& shared = TheManager;
  // The car's own softness scaled by the shared multiplier: 0.8 with a multiplier of 0.5 reflects
  // at 0.4. The materials belong to `TheManager` and not to one car, so they are written anew for
  // each car dressed.
  const float strength = shared.softnessMultiplier * stock.stockBodySoftness;
  for (const MaterialPtr& paint :
       {shared.carMainMaterial, shared.hoodMat, shared.roofMat, shared.spoilerMat}) {
    paint->color = stock.stockColor;
    paint->reflectStrength = strength;
    paint->glossiness = stock.stockBodySoftness;
    paint->metallic = shared.paintMetallic;
    // The spoiler keeps its texture; the body, hood and roof go back to the plain vinyl.
    if (paint != shared.spoilerMat) {
      paint->texture = Resources::Load<Texture>("Vinyls/Plain/000");
    }
  }
  shared.caliperMat->color = stock.stockCaliperColor;
  shared.caliperMat->reflectStrength = strength;
  shared.caliperMat->metallic = 0;
  shared.rimMat->color = stock.stockRimColor;
  shared.rimMat->glossiness = stock.stockRimSoftness;
  shared.rimMat->metallic = stock.stockRimMetallic;
  shared.windowMat->color = stock.stockWindowColor;
  shared.sideBackWindowMat->color = stock.stockWindowColor;
}

void LineUp::UpdateCarLeds() {
  const bool lit = Prefs::GetInt(mgm.currentCarID + car_keys::kCarLedEnabled) == 1;
  SetShown(carKeeper->ledProjector, lit);
  const float glow = carKeeper->ledProjector->Get<Projector>()->orthographicSize;
  // Worked out from the glow and not from the shadow's own size, so repeated calls do not shrink
  // it further. With a glow of 10 the shadow is 7 when lit, and 10 / `kLedSpread` when not.
  carKeeper->shadowProjector->Get<Projector>()->orthographicSize =
      lit ? glow * kShadowUnderLeds : glow / kLedSpread;
  if (lit) {
    TheManager.carLedMat->color = GetColor(mgm.currentCarID + car_keys::kCurrentCarLedColor);
  }
}

// Cancels all motion for ten frames. The body is looked up anew in each one, so if another car
// becomes current meanwhile, the rest of the frames hold that one.
Routine LineUp::KeepCarSamePlace() {
  for (int frame = 0; frame < kStillFrames; ++frame) {
    Rigidbody& body = *TheManager.carObject->Get<Rigidbody>();
    body.SetVelocity({});
    body.SetAngularVelocity({});
    co_await NextFrame();
  }
}

}  // namespace garage
