// Switches the parts of the map on and off.
#pragma once

#include "world/prelude.h"

namespace world {

class Regions : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  // In metres; both come back with the city.
  float defaultCameraFar = 0;
  float defaultRange = 0;  ///< Of the head lights.

  /// With `isEvent` the traffic stays away.
  void EnableCity(bool isEvent);
  void DisableCity();
  void EnableUrban();
  void DisableUrban();
  void EnableDes();
  void DisableDes();
  void EnablePort();
  void DisablePort();
  void DisableTerrain() {}
  void ActivateTerrain() {}
  void DisableCityProps() {}
  void ActivateCityProps() {}

  /// Switches one region on and the other two off.
  void ShowOnly(LastCar region, bool isEvent);
  /// Of the regions that are on, the first of city, off-road and desert.
  LastCar Current() const;
};

}  // namespace world
