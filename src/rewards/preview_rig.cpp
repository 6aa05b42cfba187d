/*
 * Builds the car or the wheel that the preview camera films. Both Creat methods first empty the
 * rig through `DestroyCar`, then place their models at the anchor and move them to its layer. A
 * car is stripped of its driving parts, given stock wheels and repainted. `CheckSuggestCar` and
 * `SuggestCar` pick a car from the models and pass it down the same path.
 */
#include "rewards/preview_rig.h"

#include "core/car/car_fitting.h"
#include "core/car/stock_car_properties.h"
#include "core/records/data_car_manager.h"
#include "core/showing.h"
#include "core/vehicle/vantor_car_controller.h"
#include "platform/render/mesh_renderer.h"
#include "platform/vehicle/chase_camera.h"
#include "world/small/object_helpers.h"
#include "world/triggers/car_collision.h"

namespace rewards {
namespace {

constexpr float kCarYaw = -35;
constexpr float kWheelYaw = -55;
constexpr float kWheelScale = 3;

// The fold switches the listed components off from left to right. The object must carry each of
// them, as the result of `Get` is dereferenced unchecked.
template <class... Components>
void Disable(GameObject& object) {
  (object.Get<Components>()->SetEnabled(false), ...);
}

void FitStockWheels(GameObject& car) {
  StockCarProperties& stock = *car.Get<StockCarProperties>();
  const WheelObjects& mounts = car.Get<PartKeeperSimple>()->wheelPositions;
  stock.rimsFirst = MountWheels(mounts, RimPath(stock.stockRimID), TurnedSide::kRight,
                                TheManager.CurrentRimSize(stock.stockTireSizeID));
  stock.tiresFirst = MountWheels(mounts, TirePath(stock.stockTireSizeID), TurnedSide::kRight);
  // With its wheel component switched off, each wheel model is set once to the position of its
  // collider.
  for (const Ref<VehicleWheel>& wheel : car.Get<Vantor_CarControllerV3>()->wheels) {
    wheel->SetEnabled(false);
    wheel->wheelModel->SetPosition(wheel->wheelCollider().WorldPose().position);
  }
}

/// Gives it paints of its own, since the usual ones are those of the player's car.
void Repaint(StockCarProperties& stock, const std::string& idSkin) {
  for (const Ref<MeshRenderer>& part : stock.gameObject().GetAllInChildren<MeshRenderer>()) {
    const std::string& name = part->material->name;
    // A part with `carpaint_spoiler` loads "CarMaterials/carpaint_main_1", as the main body does.
    // Where no such material is found, the part keeps its own.
    const MaterialPtr own = Resources::Load<Material>(
        "CarMaterials/" + (name == "carpaint_spoiler" ? "carpaint_main" : name) + "_1");
    if (own) {
      part->material = own;
      own->SetColor("_Color", stock.stockColor);
      own->SetTexture("_MainTex", Resources::Load<Texture>("Vinyls/Plain/" + idSkin));
    }
  }
}

}  // namespace

void PreviewRig::CreatCarUI(Ref<GameObject> objCar, bool _isCarSugget, const std::string& idSkin) {
  // Emptying comes before the null check, so a null model leaves the rig empty with its camera
  // off.
  DestroyCar();
  if (!objCar) {
    return;
  }
  // Only a standing car resets the pivot. A suggestion starts turning from whatever angle the
  // pivot has.
  if (!_isCarSugget) {
    trsCamCarUI->SetLocalEulerAngles({0, kCarYaw, 0});
  }
  rotateCamCarUI->SetEnabled(_isCarSugget);
  Show(objQuad, camCarUI);
  car = Place(objCar);
  Disable<Vantor_CarControllerV3, VehicleCameraConfig, PartKeeperSimple, world::CarCollision,
          CarKeeper>(*car);
  // A kinematic body is not moved by gravity or collisions, so the car stays at the anchor.
  car->Get<Rigidbody>()->SetKinematic(true);
  CopyShadowProjector(*car->Get<CarKeeper>());
  FitStockWheels(*car);
  Repaint(*car->Get<StockCarProperties>(), idSkin);
  // Comes after the fitting, so that whatever was added below the car takes the layer too.
  car->SetLayerBelow(carSuggestTrans->gameObject().layer);
}

void PreviewRig::CreatWheelUI(const std::string& idWheel) {
  DestroyCar();
  trsCamCarUI->SetLocalEulerAngles({0, kWheelYaw, 0});
  rotateCamCarUI->SetEnabled(false);
  Show(camCarUI);
  Hide(objQuad);
  rim = Place(RimPath(idWheel));
  // The tire is the same for every `idWheel`; only the rim varies.
  tire = Place(TirePath("040"));
  for (const Ref<GameObject>& part : {rim, tire}) {
    part->transform().SetLocalScale(kWheelScale);
    part->SetLayerBelow(carSuggestTrans->gameObject().layer);
  }
}

Ref<GameObject> PreviewRig::Place(const ModelName& model) {
  return Instantiate(model, carSuggestTrans->Position(), carSuggestTrans->Rotation(),
                     carSuggestTrans->gameObject());
}

void PreviewRig::DestroyCar() {
  Hide(camCarUI);
  for (Ref<GameObject>* shown : {&car, &rim, &tire}) {
    // Each reference is cleared as its object goes. Others test `car` and `rim` to learn what the
    // rig holds, and must not find a destroyed object there.
    Destroy(std::exchange(*shown, nullptr));
  }
}

// Needs a car in the rig; callers check `car` first.
std::string PreviewRig::IDCarSuggest() const {
  return car->Get<StockCarProperties>()->carID;
}

// Reads `isFirstSuggest` without setting it, so the caller marks the visit. A true result leaves
// `listCar` filled, which `SuggestCarCtrl::Open` relies on.
bool PreviewRig::CheckSuggestCar() {
  if (isFirstSuggest) {
    return false;
  }
  SuggestCar();
  return !listCar.empty();
}

void PreviewRig::SuggestCar() {
  listCar = Resources::LoadAllModels("CarPrefabs/");
  std::erase_if(listCar, [](Ref<GameObject> model) {
    const StockCarProperties& stock = *model->Get<StockCarProperties>();
    // A price equal to the cash passes: with 5000 in hand, a car for 5000 stays and one for 5001
    // goes. If no car is left, the rig is not touched.
    return stock.money != Money::cash || OwnsCar(stock.carID) || TheManager.cash < stock.price;
  });
  if (!listCar.empty()) {
    CreatCarUI(listCar.back(), true, kBareVinyl);
  }
}

}  // namespace rewards
