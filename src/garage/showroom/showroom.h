// Browsing the cars: the arrows, the figures, the price, and the panels of an owned or locked car.
#pragma once

#include "garage/prelude.h"

namespace garage {

class Showroom : public GarageConcern {
 public:
  using GarageConcern::GarageConcern;

  // Anchored x of the sliding panels, in view and away.
  static constexpr float kCustomizeX = 650;
  static constexpr float kDriveX = -235;
  static constexpr float kOfferX = 235;
  static constexpr float kAwayX = 1000;

  int currentDirection = 0;  ///< Of the last arrow: 1 or -1.
  int currentPrice = 0;

  Ref<Control> rightArrow;
  Ref<Control> leftArrow;
  std::vector<Ref<GameObject>> buttonSprites;  ///< A second row for the arrows to step through.
  int currentButtonNumber = 0;

  Ref<GameObject> carLockedParent;  ///< Carries a `FadeTweener`.
  Ref<Text> priceLabel;
  Ref<GameObject> cashPriceParent;
  Ref<Text> diamondPriceLabel;
  Ref<GameObject> diamondPriceParent;
  Ref<Text> adsPriceLabel;
  Ref<Text> adsPrice;  ///< The ads watched so far.
  Ref<GameObject> adsPriceParent;

  Ref<Control> openMapsButton;
  // These three carry canvas groups.
  Ref<RectTransform> customizationButtonsParent;
  Ref<RectTransform> driveButton;
  Ref<RectTransform> scrollModeCtrl;
  Ref<RectTransform> myCarRect;  ///< Stands beside a locked car, and leads back to one's own.

  Ref<Text> txtNameCar;
  Ref<Text> txtHandling;
  Ref<Text> txtSpeed;
  Ref<Text> txtAcc;
  Ref<Image> handlingBar;
  Ref<Image> speedBar;
  Ref<Image> offroadBar;
  std::vector<Ref<GameObject>> stars;  ///< The lit ones.

  /// The price and the figures.
  void UpdateCarValues();
  void UpdatePerformanceBars();
  /// One step in `currentDirection`, unless that would leave the line-up.
  void UpdateShowingCar();
  void UpdateShowingCarSuggest();
  /// Back to the saved current car, in its saved look. Its look is not written over with the stock
  /// one: this is the way back from a car that is only being looked at.
  void UpdateShowingMyCar();
  void SetActiveArrows() { SetActiveAllButtons(true); }
  void SetActiveAllButtons(bool active);
  void DisableArrows();
  void OpenCars();
  void SelectCarButton();
  void OpenFirstMenu();

  /// Swaps the price for the drive and customise controls.
  void ShowOwnedPanels();

 private:
  void Present(int carNumber);
  void ShowLockedPanels();
  void SlidePanels(bool owned);
  void BoundArrows(bool active, int position, int count);
};

class CarShopArrowsButton : public Button {
 public:
  Ref<MainGarageManager> mg;
  bool right = false;
  bool left = false;

  void OnClick() override;
};

/// Stands the current car, without physics, in a menu scene.
class PerformanceManager : public Component {
 public:
  Ref<GameObject> carPosition;

  void ApplyPerformanceChanges() {}

  void Awake() override { TheManager.CreateCarForMenu(carPosition->transform(), true); }
};

}  // namespace garage
