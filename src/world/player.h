// The player's car and camera, as the world's rules handle them. For source files.
#pragma once

#include "core/keys.h"
#include "core/the_manager.h"
#include "core/vehicle/vantor_camera.h"
#include "core/vehicle/vantor_car_controller.h"

namespace world {

inline Vantor_CarControllerV3& Car() {
  return *TheManager.vantor_controller;
}
inline Vantor_Camera& CarCamera() {
  return *TheManager.vantor_camera;
}
inline Vec3 CarPosition() {
  return Car().transform().Position();
}

/// Takes away the car's velocity and spin.
inline void StopCar() {
  Car().rigid->SetVelocity({});
  Car().rigid->SetAngularVelocity({});
}

/// Puts the handbrake on and takes the controls away, or gives both back.
inline void HoldCar(bool held) {
  Car().handbrakeInput = held ? 1 : 0;
  Car().canControl = !held;
}

/// Switches drift handling, unless a drift challenge keeps it on.
inline void SetDriftMode(bool on) {
  if (!TheManager.driftExtremeMode) {
    TheManager.driftMode = on;
  }
  Car().SetWheelBehaviour();
}

inline bool InSeries() {
  return TheManager.driveMode != DriveMode::free;
}

/// A setting's key, which carries the player's prefix.
inline std::string PlayerKey(const char* key) {
  return TheManager.currentPlayerName + key;
}
/// A key of the current car.
inline std::string CarKey(const char* suffix) {
  return TheManager.currentCarID + suffix;
}

}  // namespace world
