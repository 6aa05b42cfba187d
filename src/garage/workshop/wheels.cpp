/*
 * Previews rims, tyre sizes and stance on the shown car and saves what is bought. The rim screen
 * mounts a copy of each model up front, hides the car's own wheels, and then switches between
 * copies by showing and hiding them. `currentRimID` and `currentTireSizeID` in the manager stand
 * for what is installed, while the selector's index and `selectedTireSizeID` stand for the
 * preview; `SaveRims` turns the second into the first. `RestoreWheels` and `RestoreStance` rebuild
 * the car from saved state, which serves both a purchase and a cancelled preview.
 */
#include "garage/workshop/wheels.h"

#include "core/car/car_fitting.h"
#include "core/car/stock_car_properties.h"
#include "core/keys.h"
#include "core/vehicle/vantor_car_controller.h"
#include "garage/main_garage_manager.h"

namespace garage {
namespace {

using namespace car_keys;

constexpr PartView kRimView{-130, 5, {0, 0.2f, -4.5f}};
constexpr int kStancePrice = 500;

void ShowWheels(const WheelObjects& wheels, bool shown) {
  for (const Ref<GameObject>& wheel : wheels) {
    SetShown(wheel, shown);
  }
}

void DestroyWheels(const WheelObjects& wheels) {
  for (const Ref<GameObject>& wheel : wheels) {
    Destroy(wheel);
  }
}

}  // namespace

void Wheels::OpenRims() {
  ShowInterstial(PositionAds::menu_openVisual, [this] {
    Customization& shop = mgm.customization;
    const StockCarProperties& scp = *mgm.scp;
    mgm.showroom.SetActiveAllButtons(false);
    mgm.menus.currentTuningType = menu::kParts;
    mgm.menus.currentCustomizationMenu = submenu::kRims;
    // A car with no saved size counts as having its stock size, which is what later previews are
    // compared with.
    TheManager.currentTireSizeID =
        Prefs::GetString(CarKey(kCurrentTireSizeID), scp.stockTireSizeID);
    scrollRimsCtrl->Open();
    rimSizeParentCtrl->Open();
    shop.MoveCamera(kRimView);

    // Both sets of copies must exist before `SetRimSize`, which picks the visible tyres and scales
    // the rims.
    InstantiateRims();
    InstantiateTires();
    SetRimSize(TheManager.currentTireSizeID);
    currentRimSizeLevel = getRimSizeLevel(TheManager.currentTireSizeID);
    ShowWheels(scp.tiresFirst, false);
    ShowWheels(scp.rimsFirst, false);

    // Has to be filled before `Select`, which bounds the arrows by its size, and before the price
    // is read through the index.
    mgm.selector.currentShowingArray = showingRims;
    mgm.selector.Select(scrollRimsCtrl->index);
    shop.visualMainButton.Close();
    PriceSelectedRim();
    shop.Offer("RIMS", "INSTALL", [this] { SaveRims(); });
  });
}

void Wheels::SelectRims(int index) {
  mgm.selector.Select(index);
  UpdateShowingRim();
  // Returns to the installed size, so a size previewed on one rim does not carry over to the next
  // one picked.
  SetRimSize(TheManager.currentTireSizeID);
  PriceSelectedRim();
  const bool installed = SelectedRim().partNo == TheManager.currentRimID;
  mgm.customization.ShowPending(!installed);
  // The size panel is open only for the rim that the car already has; another rim is offered in
  // the installed size.
  if (installed) {
    rimSizeParentCtrl->Open();
  } else {
    rimSizeParentCtrl->Close();
  }
}

void Wheels::UpdateShowingRim() {
  for (int i = 0; i < std::ssize(rimCopies_); ++i) {
    ShowWheels(rimCopies_[i], i == mgm.selector.currentArrayNumber);
  }
}

void Wheels::PriceSelectedRim() {
  mgm.customization.SetPrice(SelectedRim().price);
}

// Changes the preview alone: `currentTireSizeID` stays as it was until `SaveRims`. Tyres are
// matched by id, so an id that is not in `tireIDs` hides them all.
void Wheels::SetRimSize(const std::string& tireSizeID) {
  selectedTireSizeID = tireSizeID;
  for (std::size_t i = 0; i < tireCopies_.size(); ++i) {
    ShowWheels(tireCopies_[i], tireIDs[i] == tireSizeID);
  }
  const float size = TheManager.CurrentRimSize(tireSizeID);
  for (const WheelObjects& copies : rimCopies_) {
    for (const Ref<GameObject>& rim : copies) {
      // The rims grow in y and z together and keep their extent along x.
      rim->transform().SetLocalScale({1, size, size});
    }
  }
}

void Wheels::SetRimSizeShow() {
  // The cast drops the fraction, so a panel at 2.9 gives level 2. The level is stored first
  // because the next two calls work from it.
  currentRimSizeLevel = static_cast<int>(rimSizeParentCtrl->x);
  SetRimSizeSlider();
  SetRimSize(getTireSizeID(currentRimSizeLevel));
}

void Wheels::SetRimSizeSlider() {
  mgm.customization.ShowPending(getTireSizeID(currentRimSizeLevel) != TheManager.currentTireSizeID);
}

void Wheels::UpdateTireSizeButton() {
  ShowInterstial(PositionAds::menu_openVisual,
                 [this] { SetRimSize(tireIDs.at(currentTireSizeArrayNumber)); });
}

void Wheels::InstantiateRims() {
  if (showingRims.empty()) {
    showingRims = Resources::LoadAllModels("Wheels/Rims/");
  }
  // Rebuilt from empty so that entry i here belongs to entry i of `showingRims`;
  // `UpdateShowingRim` relies on the shared index.
  rimCopies_.clear();
  for (const Ref<GameObject>& model : showingRims) {
    rimCopies_.push_back(Mount(model));
    ShowWheels(rimCopies_.back(), model->Get<PartProperties>()->partNo == TheManager.currentRimID);
  }
}

// Fills `tireIDs` and `tireCopies_` in step, since `SetRimSize` looks up a copy's id by its
// position.
void Wheels::InstantiateTires() {
  TheManager.currentTireType = "Standard";
  tireCopies_.clear();
  tireIDs.clear();
  for (const Ref<GameObject>& model : Resources::LoadAllModels("Wheels/Tires/Standard/")) {
    const std::string& id = model->Get<PartProperties>()->partNo;
    if (id == mgm.scp->stockTireSizeID) {
      // Taken before the id is added, so the size is the index it is about to get: after two
      // entries, 2.
      currentTireSizeArrayNumber = static_cast<int>(tireIDs.size());
    }
    tireIDs.push_back(id);
    tireCopies_.push_back(Mount(model));
  }
}

void Wheels::RestoreWheels() {
  StockCarProperties& scp = *mgm.scp;
  rimSizeParentCtrl->Close();
  // Each exchange leaves the field empty, so no handle to a destroyed copy stays behind.
  std::ranges::for_each(std::exchange(tireCopies_, {}), DestroyWheels);
  std::ranges::for_each(std::exchange(rimCopies_, {}), DestroyWheels);
  // The car's own wheels, hidden by `OpenRims`, go too instead of being shown again, because a
  // purchase may have made them out of date.
  DestroyWheels(scp.tiresFirst);
  DestroyWheels(scp.rimsFirst);
  mgm.lineUp.InstantiateCurrentRims(mgm.lineUp.currentCarNumber, scp);
}

void Wheels::OpenTuningStance() {
  ShowInterstial(PositionAds::menu_openVisual, [this] {
    Customization& shop = mgm.customization;
    mgm.menus.currentTuningType = menu::kParts;
    mgm.menus.currentCustomizationMenu = submenu::kTuningStance;
    shop.MoveCamera(kWholeCarView);
    // Points the wheels straight ahead while the stance is set; `RestoreStance` turns them back to
    // the display angle.
    TheManager.vantor_controller->steerInput = 0;
    TheManager.stockFrontPositionX = mgm.scp->stockFrontPositionX;
    TheManager.stockRearPositionX = mgm.scp->stockRearPositionX;
    tuningStanceSetter->UpdateSliders();
    Show(tuningStanceParent);
    shop.visualMainButton.Close();
    camberPercentage->UpdateLabel();
    heightPercentage->UpdateLabel();
    shop.SetPrice(TheManager.partPrice(kStancePrice));
    shop.Offer("TUNING STANCE", "INSTALL", [this] { SaveStance(); });
    shop.EnableShowCostCustomize();
  });
}

void Wheels::RestoreStance() {
  TheManager.SetSuspension(Prefs::GetFloat(CarKey(kCurrentCamberValue)),
                           Prefs::GetFloat(CarKey(kCurrentSuspensionHeightValue)));
  TheManager.vantor_controller->steerInput = LineUp::kDisplaySteering;
}

WheelObjects Wheels::Mount(Ref<GameObject> model) const {
  return MountWheels(mgm.lineUp.currentPartKeeper->wheelPositions, model, TurnedSide::kRight);
}

const PartProperties& Wheels::SelectedRim() const {
  // `at` throws when the index is outside `showingRims`, so the selector must be on the rim list
  // here.
  return *showingRims.at(mgm.selector.currentArrayNumber)->Get<PartProperties>();
}

void Wheels::SaveRims() const {
  // The manager is updated along with the saved values, so that `SelectRims` at once treats this
  // rim as installed.
  TheManager.currentRimID = SelectedRim().partNo;
  TheManager.currentTireSizeID = selectedTireSizeID;
  Prefs::SetString(CarKey(kCurrentRimID), TheManager.currentRimID);
  Prefs::SetString(CarKey(kCurrentTireSizeID), selectedTireSizeID);
  mgm.customization.PlayInstallSound();
}

void Wheels::SaveStance() const {
  Prefs::SetFloat(CarKey(kCurrentCamberValue), tuningStanceSetter->Camber());
  Prefs::SetFloat(CarKey(kCurrentSuspensionHeightValue), tuningStanceSetter->Height());
  mgm.customization.PlayInstallSound();
}

}  // namespace garage
