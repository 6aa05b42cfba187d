/*
 * Steps through the line-up and keeps the figures, the price and the sliding panels in line with
 * the car shown. The arrows, the suggested car and the way back to the player's own car each work
 * out a number and hand it to Present, which shows that car and then picks the owned or the locked
 * panels. Menu changes run inside the callback of an interstitial, so they happen when that calls
 * back and not at the tap. The other methods rely on the shown car that LineUp has set in the
 * manager.
 */
#include "garage/showroom/showroom.h"

#include "core/keys.h"
#include "core/records/data_car_manager.h"
#include "garage/main_garage_manager.h"

namespace garage {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kHandlingPoints = 80;
constexpr float kOffroadPoints = 8;

void Slide(RectTransform& panel, float x) {
  // One tag for these slides lets a new one take over from one still running when the player
  // browses quickly.
  UiTweens::AnchorX(panel, x, kSlideSeconds).SetEase(Ease::kInOutBack).Replacing("slide");
}

}  // namespace

void Showroom::UpdateCarValues() {
  const Money money = mgm.scp->money;
  const std::string price = FormatGrouped(mgm.scp->price);
  UpdatePerformanceBars();
  switch (money) {
    case Money::cash:
      priceLabel->text = price;
      break;
    case Money::diamond:
      diamondPriceLabel->text = price;
      break;
    case Money::ads:
      adsPriceLabel->text = price;
      adsPrice->text = std::to_string(Prefs::GetInt(keys::kAds));
      break;
    default:
      // Another currency leaves the three price groups as the previous car left them, though the
      // bars are already updated.
      return;
  }
  SetShown(cashPriceParent, money == Money::cash);
  SetShown(diamondPriceParent, money == Money::diamond);
  SetShown(adsPriceParent, money == Money::ads);
}

void Showroom::UpdatePerformanceBars() {
  TheManager.GetNormalizedPerformanceValues(true);
  const CurrentCarValues& car = TheManager;
  txtNameCar->text = car.nameCar;
  // The cast drops the fraction: a normalised 0.51 gives 40.8 and shows as 40.
  txtHandling->text = std::to_string(static_cast<int>(car.normalizedHandling * kHandlingPoints));
  txtSpeed->text = fmt::format("{}", car.maxSpeedToSet);
  txtAcc->text = std::to_string(static_cast<int>(car.currentOffroadAbility * kOffroadPoints));
  for (const auto& [bar, fill] :
       {std::pair(speedBar, car.normalizedTorque), std::pair(handlingBar, car.normalizedHandling),
        std::pair(offroadBar, car.normalizedOffroad)}) {
    UiTweens::Fill(*bar, fill, kSlideSeconds).Replacing("fill");
  }
  // With a count of 3 in a row of five, stars 0 to 2 are shown and the other two hidden, which
  // also clears what the previous car had lit.
  for (int star = 0; star < std::ssize(stars); ++star) {
    SetShown(stars[star], star < car.countStar);
  }
}

void Showroom::UpdateShowingCar() {
  LineUp& lineUp = mgm.lineUp;
  if (!lineUp.garageLoaded) {
    lineUp.InstantiateCars();
  }
  const int last = static_cast<int>(lineUp.cars.size()) - 1;
  // The ends do not wrap: with ten cars, a step of 1 from number 9 stays at 9. std::clamp needs an
  // upper bound of at least 0, so the line-up must hold a car.
  Present(std::clamp(lineUp.currentCarNumber + currentDirection, 0, last));
}

void Showroom::UpdateShowingCarSuggest() {
  Present(mgm.lineUp.NumberOf(TheManager.idCarSuggest));
  // A car that is already owned keeps its look, and is not offered again.
  if (!OwnsCar(mgm.currentCarID)) {
    mgm.gauges.Refresh();
    mgm.purchase.SetCarPrefs();
    TheManager.GetCurrentCarValues(false);
    // Present has just put up the locked panels and disabled this button. The suggested car can
    // still be taken to the maps, but not customised.
    openMapsButton->interactable = true;
    Hide(customizationButtonsParent);
  }
}

void Showroom::UpdateShowingMyCar() {
  Present(mgm.lineUp.NumberOf(SavedCarID()));
  mgm.effectAudioSource->PlayOneShot(mgm.purchase.carPurchasedClip);
}

void Showroom::Present(int carNumber) {
  // Must come first: the price, the arrows and the ownership test below all read the car that this
  // call makes current.
  mgm.lineUp.ShowCar(carNumber);
  UpdateCarValues();
  SetActiveArrows();
  if (OwnsCar(mgm.currentCarID)) {
    TheManager.GetCurrentCarValues(false);
    TheManager.SetPartColors();
    ShowOwnedPanels();
  } else {
    // The materials are shared between the cars, so without this a locked car would wear the look
    // of the one shown before it.
    mgm.lineUp.UpdateMaterials();
    ShowLockedPanels();
  }
  mgm.lineUp.UpdateCarLeds();
}

void Showroom::ShowOwnedPanels() {
  mgm.gauges.Refresh();
  Hide(carLockedParent);
  Show(customizationButtonsParent);
  SlidePanels(true);
}

void Showroom::ShowLockedPanels() {
  Hide(mgm.gauges.objGasAndHp);
  // Going from one locked car to the next leaves the panel standing instead of fading it in again.
  if (!IsShown(carLockedParent)) {
    FadeIn(carLockedParent);
  }
  SlidePanels(false);
}

void Showroom::SlidePanels(bool owned) {
  openMapsButton->interactable = owned;
  Slide(*customizationButtonsParent, owned ? kCustomizeX : -kAwayX);
  Slide(*driveButton, owned ? kDriveX : kAwayX);
  Slide(*scrollModeCtrl, owned ? kDriveX : kAwayX);
  Slide(*myCarRect, owned ? -kAwayX : kOfferX);
  // At once: a tap while they slide away would drive or customise a car that is not owned.
  for (const Ref<RectTransform>& panel :
       {customizationButtonsParent, driveButton, scrollModeCtrl}) {
    panel->Get<CanvasGroup>()->interactable = owned;
  }
}

void Showroom::SetActiveAllButtons(bool active) {
  BoundArrows(active, mgm.lineUp.currentCarNumber, static_cast<int>(mgm.lineUp.cars.size()));
}

void Showroom::DisableArrows() {
  // Bounds the same two arrows by the row of button sprites instead of the cars. It disables an
  // arrow only at its end of that row.
  BoundArrows(true, currentButtonNumber, static_cast<int>(buttonSprites.size()));
}

void Showroom::BoundArrows(bool active, int position, int count) {
  // With five entries, position 0 turns off the left arrow and position 4 the right one; a single
  // entry turns off both.
  rightArrow->interactable = active && position != count - 1;
  leftArrow->interactable = active && position != 0;
}

void Showroom::OpenCars() {
  ShowInterstial(PositionAds::menu_openCars, [this] {
    Menus& menus = mgm.menus;
    menus.settingsButton->interactable = true;
    Hide(menus.driveParent);
    Show(menus.carsMenuParent);
    mgm.camera.ViewShowroom();
    SetActiveArrows();
    // ConfirmYes goes by this value: in the garage menu a yes buys the car.
    menus.currentMenu = menu::kGarage;
  });
}

void Showroom::SelectCarButton() {
  mgm.currentCarID = mgm.scp->carID;
  // Saved before the menu opens, because OpenFirstMenu ends by showing the saved car.
  Prefs::SetString(keys::kCurrentCarID, mgm.currentCarID);
  OpenFirstMenu();
}

void Showroom::OpenFirstMenu() {
  ShowInterstial(PositionAds::menu_choose_mode, [this] {
    SetActiveAllButtons(false);
    Hide(mgm.menus.carsMenuParent, mgm.menus.driveParent);
    mgm.camera.TurnCenter(GarageCamera::kRestYaw);
    mgm.camera.MoveCenter(mgm.camera.startedCameraCenterPos);
    mgm.camera.ResetOrbit();
    mgm.lineUp.ShowCurrentCar();
  });
}

void CarShopArrowsButton::OnClick() {
  ShowInterstial(PositionAds::menu_arrowsController, [this] {
    // A button with neither flag repeats the last direction; if both are set, left wins.
    if (left || right) {
      mg->showroom.currentDirection = left ? -1 : 1;
    }
    mg->showroom.UpdateShowingCar();
  });
}

}  // namespace garage
