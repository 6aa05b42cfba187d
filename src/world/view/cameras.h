// The views of the car: chase, hood, inside and cinematic.
#pragma once

#include "world/prelude.h"

namespace world {

class Cameras : public MenuConcern {
 public:
  using MenuConcern::MenuConcern;

  std::string currentCameraMode;    ///< "TPS", "Hood", "Inside" or "Cinematic".
  int currentCameraModeNumber = 0;  ///< 0 chase, 1 hood.
  float stockTpsHeight = 0;         ///< Metres.
  int previousCinematicRandom = 0;
  bool usingCinematicCamera = false;
  TaskHandle cinematicCo;
  Ref<BlurEffect> constantBlurEffect;
  Ref<GameObject> navArrow;

  void UseTPSCamera();
  void UseHoodCamera();
  void UseInsideCamera();
  void UseCinematicCamera();
  /// Cuts to another cinematic spot after a second of real time.
  Routine ChangeCinematicCameraPosition();
  /// The camera button: alternates between the chase and the hood.
  void ChangeCamera();

  /// In metres, by the player's view distance.
  float DrivingDistance() const;
  float DrivingHeight() const;
  void SetCamDistanceDriving();
  void SetCamDistanceEventParking();

  Routine DisableMainCamera(float time);
  /// Switches the world's camera back on, and its blur off.
  void DisableBlur();
  void InstantiateNavArrow(Ref<Transform> lookTarget, Ref<Transform> carPosition);

  void Start();

 private:
  void RideOn(Transform& mount, Vec3 offset);
  void SetMode(const std::string& mode);
};

}  // namespace world
