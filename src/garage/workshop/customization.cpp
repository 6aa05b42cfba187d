/*
 * Runs the offer that the customisation screens share. A screen calls Offer with a function that
 * saves its choice, an edit marks the change as pending, and payment by cash or by ad leads to
 * ApplyChanges, which runs that function and steps back. The function is held in save_ until a
 * later Offer replaces it or StepBack clears it.
 */
#include "garage/workshop/customization.h"

#include "garage/main_garage_manager.h"

namespace garage {

void ButtonMenu::Open() const {
  buttons->Open();
  canvas->blocksRaycasts = true;
}

void ButtonMenu::Close() const {
  buttons->Close();
  canvas->blocksRaycasts = false;
}

void Customization::ColorEdited() {
  if (mgm.menus.currentCustomizationMenu == submenu::kVinyls) {
    // Until now the car may have worn a vinyl of another family, which is not the one on sale.
    mgm.styling.LaySelectedVinyl();
  }
  EnableShowCostCustomize();
}

void Customization::ConfirmationAskCustomization() {
  ShowInterstial(PositionAds::menu_openVisual, [this] {
    // A price equal to the cash passes: 500 in hand pays for 500.
    if (TheManager.cash < currentCustomizationPrice) {
      mgm.purchase.NotEnoughCash();
      return;
    }
    mgm.showroom.SetActiveAllButtons(false);
    mgm.purchase.AskToPay(Money::cash, currentCustomizationPrice);
  });
}

void Customization::ConfirmationAskCustomizationAds() {
  ShowRewardVideo(AdsRwPos::customize, [this] { ApplyChanges(/*free=*/true); });
}

void Customization::ConfirmYes() {
  ShowInterstial(PositionAds::menu_button, [this] {
    const std::string& current = mgm.menus.currentMenu;
    // One dialog serves cars and customisations, so the open menu decides what the yes pays for.
    // The branches exclude each other, so a menu change made by ApplyChanges cannot set off a
    // second purchase.
    if (current == menu::kGarage) {
      mgm.purchase.BuyCarYes();
    } else if (current == menu::kVisual || current == menu::kParts) {
      ApplyChanges();
    }
    mgm.purchase.buyConfirmationParent->CloseBuy();
    // Comes after the payment, so that the labels show what is left.
    mgm.UpdateMainLabels();
  });
}

void Customization::BuyCustomizationYes() {
  mgm.purchase.buyConfirmationParent->CloseBuy();
  ApplyChanges();
  mgm.UpdateMainLabels();
}

void Customization::ApplyChanges(bool free) {
  if (!free) {
    TheManager.cash -= currentCustomizationPrice;
  }
  // An empty std::function throws when called, hence the test. Saving has to come before
  // BackButton, as stepping back drops the preview and clears save_.
  if (mgm.menus.currentMenu == menu::kVisual && save_) {
    save_();
  }
  mgm.menus.BackButton();
}

void Customization::DisableObj(Ref<GameObject> obj) {
  // The object is captured by value, so the callback keeps its own reference after this method has
  // returned.
  ShowInterstial(PositionAds::menu_button, [obj] {
    Hide(obj);
    Time::SetScale(1);
  });
}

void Customization::MoveCamera(const PartView& view) {
  // The offset goes in back to front, as z, y, x: the whole-car view passes -140, -4.5, 0.2, 0 and
  // 5.
  mgm.camera.TweenCamera(view.yaw, view.offset.z, view.offset.y, view.offset.x, view.pitch);
}

void Customization::OpenMenu(const ButtonMenu& buttons, const char* state) {
  ShowInterstial(PositionAds::menu_openVisual, [&] {
    mgm.showroom.SetActiveAllButtons(false);
    mgm.menus.currentTuningType = menu::kVisual;
    MoveCamera(kWholeCarView);
    buttons.Open();
    visualMainButton.Close();
    // StepBack finds the buttons to close by this state, so it has to be the menu name that its
    // table pairs with them.
    mgm.menus.currentCustomizationMenu = state;
    DisableShowCostCustomize();
  });
}

void Customization::Offer(std::string name, std::string installCaption,
                          std::function<void()> save) {
  currentCustomizationName = std::move(name);
  customizationNameLabel->text = currentCustomizationName;
  installTextLabel->text = std::move(installCaption);
  installedTxt->text = "INSTALLED";
  save_ = std::move(save);
  Show(customizationPanel);
  // Nothing has been edited yet, so the panel opens as installed; ColorEdited is one way to bring
  // up the price.
  DisableShowCostCustomize();
}

void Customization::SetPrice(int price) {
  currentCustomizationPrice = price;
  customizationCostLabel->text = FormatGrouped(price);
}

void Customization::ShowPicker(const char* paintingType, Color start) {
  tuningColorSetter->paintingType = paintingType;
  tuningColorSetter->colorToSet = start;
  Show(colorSetterParent);
  tuningColorSetter->SetThumpPositions();
}

void Customization::PlayPaintSound() const {
  mgm.effectAudioSource->PlayOneShot(visualPaintClip);
}

void Customization::PlayInstallSound(float volume) const {
  mgm.effectAudioSource->PlayOneShot(Random().Pick(installPartClips), volume);
}

// The install button and the installed marker swap places, so after each call exactly one of them
// is switched on.
void Customization::ShowPending(bool pending) {
  SetShown(installButton, pending);
  SetShown(installedSprite, !pending);
  SetShown(customizationCostParent, pending);
  SetShown(customizationAdsParent, pending);
}

}  // namespace garage
