// The manager of the open world: builds the player's car and the world's contents, and keeps the
// car's health and fuel. It must be created before `MenuController`.
#pragma once

#include "platform/math/curve.h"
#include "platform/render/cube_map.h"
#include "rewards/preview_rig.h"
#include "world/challenge/starters.h"
#include "world/scene/day_night.h"

namespace platform {
class TrafficSystem;
}

namespace world {

class BarrierCtrl;
class GasPumpCtrl;

class GamePlayManager : public Component {
 public:
  static inline Ref<GamePlayManager> Instance;

  Starters starters{*this};
  DayNight dayNight{*this};
  rewards::PreviewRig preview;

  Ref<MenuController> menuController;
  Ref<GameObject> carStartPositionMain;
  Ref<GameObject> objCar;
  Ref<Vantor_CarControllerV3> vantor_controller;
  CubeMapPtr reflectionCity;

  float hp = 0;       ///< Up to 100; the last hit may take it below 0.
  float gas = 0;      ///< 0..100.
  Curve curveDamage;  ///< From an impact in units of 30 m/s to a loss in units of 20 health.

  Ref<GameObject> cashParent;
  std::vector<Ref<GameObject>> detailAreas;  ///< The first child of each is switched.
  Ref<GameObject> detailAreasParent;

  // The regions. The off-road one is placed from its model when it is first needed.
  Ref<GameObject> cityParent;
  Ref<GameObject> cityDetailsParent;
  Ref<GameObject> urbanParent;
  Ref<GameObject> desParent;
  Ref<GameObject> portParent;
  // The road pieces that are shown when the port is hidden.
  Ref<GameObject> cityRaceConnection;
  Ref<GameObject> cityUrbanConnection;
  Ref<GameObject> portCityConnection;

  Ref<TrafficSystem> trafficComponent;
  Ref<GameObject> trafficHolder;

  // The gas stations and the tow.
  Ref<GameObject> gasHuman;
  Ref<GasPumpCtrl> gasPumpCtrl;  ///< Empty until a station has been chosen.
  Ref<GameObject> objCarRescue;
  Ref<Transform> trsOnCarRescue;

  Ref<BarrierCtrl> barrier;  ///< The gate that the car entered last.
  Ref<GameObject> allGatesLockedParent;
  Ref<GameObject> basementObj;  ///< Parking garages are placed under it.

  void SetActiveAllDetailAreas(bool active);
  /// Puts the car back where, and in the region in which, the last drive left it.
  void SetCarLastPos();
  /// Rounds a cash amount to tens or hundreds, capped by the league's stake.
  int roundInt(float cash) const;

  /// Wrecked, or out of fuel.
  bool CarDisabled() const { return hp <= 0 || gas <= 0; }
  /// Burns the fuel of that many kilometres.
  void MinusGas(float km);
  /// `impact` is in m/s.
  void AddDmage(float impact);
  void CallRePairCar();

  void Awake() override;
  void Start() override { dayNight.Start(); }
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void BuildCar();
  void ApplyGraphicsLevel();
  void ApplyReflections();
};

}  // namespace world
