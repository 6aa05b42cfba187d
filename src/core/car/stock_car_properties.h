// A car as it leaves the factory, with its live health and fuel.
#pragma once

#include <string>

#include "core/car/car_keepers.h"

namespace platform {
class MeshRenderer;
}

namespace core {

enum class Money;

inline constexpr Color kStockTint = Color::Hex(0x0a1119, 0.8f);

/// What never changes about a car.
struct StockValues {
  std::string carID;      ///< The prefix of the car's saved keys.
  int requiredLevel = 1;  ///< Multiplies the garage's prices.
  std::string nameCar;
  int countStar = 1;
  Money money{};
  int price = 0;

  Color stockColor = kWhite;
  float stockBodySoftness = 0.8f;
  Color stockRimColor = Color::Hex(0xd5dae2);
  std::string stockTireSizeID = "040";
  std::string stockTireType = "Standard";
  std::string stockRimID;

  float stockTorque = 0;    ///< 1.4 times the N m that the controller gets.
  float stockTopSpeed = 0;  ///< 1.2 times the km/h that the controller gets.
  float stockHandling = 0;  ///< The steering helper's strength.
  float stockTireTime = 100;
  float stockDurability = 100;
  std::string stockTransmissionType = "Automatic";
  float stockGearDelay = 0.3f;  ///< Seconds.
  float stockAccelerationMenu = 0;
  float stockTopSpeedMenu = 0;
  float stockHandlingMenu = 0;
  int electricLevel = 0;

  float stockRimMetallic = 0.3f;
  float stockRimSoftness = 0.7f;
  Color stockWindowColor = kStockTint;
  std::string stockBuildType = "Street";
  float stockCamber = 1.5f;             ///< Degrees.
  float stockSuspensionHeight = 0.14f;  ///< Metres of travel.
  float stockCarAttraction = 0;
  float stockLevelPointMultiplier = 1;
  Color stockFrontLightColor = Color::Hex(0xeaf4ff);
  Color stockRearLightColor = Color::Hex(0xff1c14);
  float stockCarViewDistance = 3.6f;  ///< Metres from the tail to the chase camera.
  Color stockCaliperColor = Color::Hex(0xe0261f);
  float stockOffroadAbility = 1;  ///< Divides the drag off the road.
  float aerodynamicMultiplier = 1;
  std::string carType;
  std::string fuelType = "Petrol";
  float weight = 1400;  ///< Kilograms.
  float headLensStrenght = 1;
};

class StockCarProperties : public Component, public StockValues {
 public:
  static constexpr float kFull = 100;

  float hp = kFull;
  float gas = kFull;
  // Half the track at each axle, in metres.
  float stockFrontPositionX = 0;
  float stockRearPositionX = 0;
  WheelObjects tiresFirst;
  WheelObjects rimsFirst;
  /// The painted body. The hood, the roof and the spoiler are children of its object.
  Ref<MeshRenderer> meshCar;

  StockCarProperties() = default;
  explicit StockCarProperties(const StockValues& values) : StockValues(values) {}

  /// Loads health and fuel; a car without saved ones starts full.
  void Awake() override;
  void SaveHpCar() const;
  void SaveGasCar() const;
};

std::string CarModelPath(std::string_view carID);
/// Read from the car's model without placing it.
const StockCarProperties& StockOf(std::string_view carID);
/// The id saved as the current car's, or the first car's when it names none.
std::string SavedCarID();

}  // namespace core
