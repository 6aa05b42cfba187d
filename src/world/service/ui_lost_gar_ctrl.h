// Everything about fuel that the player sees: the warning, the rescue with its tow, the gas station
// and the refuelling.
#pragma once

#include "world/prelude.h"

namespace world {

/// The places of one gas station; it stands on the station's trigger.
class GasPumpCtrl : public Component {
 public:
  Ref<Transform> carTrs;
  Ref<Transform> humanTrs;
  Ref<GameObject> objPark;  ///< The marker at the pump.
  Ref<Transform> startCarRescue;
  Ref<Transform> endCarRescue;
  Ref<Transform> trsCarRescue;  ///< Where the tow truck parks; may be empty.
};

class UILostGarCtrl : public Component {
 public:
  static constexpr int kPrice = 2000;

  Ref<GameObject> objMask;  ///< The low-fuel overlay.
  Ref<RectTransform> rectIcon;
  Ref<Animator> animIcon;  ///< "Open" and "Idle".

  Ref<GameObject> objCarRescue;
  Ref<RectTransform> rectCarRescue;
  Ref<CanvasGroup> cvCarRescue;
  Ref<GameObject> objGasStation;
  Ref<RectTransform> rectGasStation;
  Ref<CanvasGroup> cvGasStation;
  Ref<GameObject> objFullEnergy;
  Ref<RectTransform> rectFullEnergy;
  Ref<CanvasGroup> cvFullEnergy;
  Ref<CanvasGroup> cvBlackMask;
  Ref<GameObject> objFillGas;
  Ref<Image> sliderGas;

  bool isLostGas = false;     ///< The warning shows.
  bool isGasStation = false;  ///< One of these screens, or what follows it, has the player.
  bool isAds = false;         ///< The fuel was paid in cash, so an interstitial may follow.

  void ActiveLostGas();
  void DeactiveLosGas();

  void ActiveCarRescue();
  /// Refuels the car where it stands.
  void CarRescueCash();
  /// Tows it to a station, for a rewarded ad.
  void CarRescueAds();
  void CloseCarRescue();
  void GoBackGara();

  void ActiveGasStation();
  void GasStationCash();
  void GasStationAds();
  void CloseGasStation();
  void CloseFullEnergy();

  void Start() override;

 private:
  /// What has the screen. A control acts only in its own stage, so a second tap does nothing.
  enum class Stage { kDriving, kRescue, kStation, kServing, kFull };

  void TakeScreen(Stage stage);
  void ReleaseScreen();
  void ClosePopUp(Ref<GameObject> object, RectTransform& rect, CanvasGroup& group, Stage stage);
  void DeactiveCarRescue();
  void DeactiveGasStation(bool paidInCash);

  // refuel_scenes.cpp
  Routine CallCarRescue();
  Routine CallGasStation(bool paidInCash);
  Routine ActiveFillEnergy(bool paidInCash);
  void DriveTowTruck(const GasPumpCtrl& station);
  void StandAtPump(const GasPumpCtrl& station);
  void FadeBlack(float alpha, float delay = 0);
  void SetCamDistanceRescue();
  void SetCamDistanceDrive();

  Stage stage_ = Stage::kDriving;
};

}  // namespace world
