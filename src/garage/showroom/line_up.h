// The cars on the stand: placing them, and dressing the one that is shown.
#pragma once

#include "core/car/stock_car_properties.h"
#include "garage/prelude.h"
#include "platform/render/cube_map.h"

namespace platform {
class Projector;
}

namespace garage {

class LineUp : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  /// The front wheels stand turned, to show the rims.
  static constexpr float kDisplaySteering = -0.5f;

  Ref<GameObject> carPosition;
  CubeMapPtr reflactionGara;

  ObjectList cars;  ///< In the catalogue's order; all but one are hidden.
  int currentCarNumber = 0;
  bool garageLoaded = false;
  Ref<GameObject> firstCarObject;
  Ref<Projector> carLedProjector;  ///< Of the car placed last.

  // Of the shown car.
  Ref<CarKeeper> carKeeper;
  Ref<PartKeeperSimple> currentPartKeeper;
  Ref<GameObject> currentPartsPosition;
  Ref<GameObject> partsPivot;

  void InstantiateCars();
  /// Places the current car alone, outside the line-up.
  void InstantiateCurrentCar();
  /// Mounts the rims and tyres that `TheManager` names.
  void InstantiateCurrentRims(int carNumber, StockCarProperties& scp);
  /// Puts the shown car's stock look on the shared materials.
  void UpdateMaterials();
  void UpdateCarLeds();
  Routine KeepCarSamePlace();

  /// The shown car's number when no car has that id.
  int NumberOf(const std::string& carID) const;
  /// Shows that car alone, and makes it the one that the garage and `TheManager` work on.
  void ShowCar(int carNumber);
  /// Shows the car that is saved as the current one, in its saved look.
  void ShowCurrentCar();

 private:
  Ref<GameObject> Place(const ModelName& model);
  void Follow(GameObject& car);
  void DressCurrentCar();
};

}  // namespace garage
