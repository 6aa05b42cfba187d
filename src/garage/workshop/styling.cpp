/*
 * Lets the player preview and buy vinyls, LEDs and window tint. Each screen sets up the shared
 * picker, camera and price, then makes an offer whose callback saves the choice under the current
 * car's keys. Vinyls use the selector's index to choose from `currentShowingTextures`, so that
 * list has to match the open family before anything is selected. The LED screen also alters the
 * car's shadow, and `RestoreLeds` has to undo that on the way out.
 */
#include "garage/workshop/styling.h"

#include "core/car/car_keepers.h"
#include "core/keys.h"
#include "core/save/saved_values.h"
#include "garage/main_garage_manager.h"
#include "platform/render/projector.h"

namespace garage {
namespace {

using namespace car_keys;

constexpr PartView kVinylView{-130, 9, {1.1f, 0.2f, -5}};
constexpr PartView kLedView{-130, 5, {1.1f, 0.2f, -4}};
constexpr PartView kTintView{-130, 9, {0.6f, 0.5f, -4}};
constexpr int kLedPrice = 2000;
constexpr int kTintPrice = 200;
// The shadow shrinks and thins under the LEDs, so that their light shows.
constexpr float kShadowShare = 0.7f;
constexpr float kShadowOpacity = 0.5f;

}  // namespace

void Styling::OpenVinyls() {
  mgm.customization.OpenMenu(vinylButtons, submenu::kVinylsMain);
}

void Styling::OpenFamily(VinylFamily& family) {
  ShowInterstial(PositionAds::menu_openVisual, [this, &family] {
    Customization& shop = mgm.customization;
    const std::string& type = family.list->vinylType;
    mgm.showroom.SetActiveAllButtons(false);
    vinylButtons.Close();
    family.list->Open();
    mgm.menus.currentCustomizationMenu = submenu::kVinyls;
    shop.MoveCamera(kVinylView);
    // The textures are loaded at the family's first opening and kept in it for later ones.
    if (family.textures.empty()) {
      family.textures = Resources::LoadAll<Texture>("Vinyls/" + type + "/");
    }
    // Set before `Select`, which outside the parts menu bounds the arrows by this list's size.
    currentShowingTextures = family.textures;
    mgm.selector.Select(family.list->index);
    // No index equals `kNone`, so after this an arrow step to any vinyl counts as a pending
    // change.
    mgm.selector.currentArrayNumberToRemember = Selector::kNone;
    shop.tuningColorSetter->transparency = 1;
    shop.ShowPicker(painting::kVinyl, kWhite);
    shop.SetPrice(TheManager.paintPrice(family.price));
    // `type` is a reference, but capturing it by value copies the string, so the offer keeps its
    // own.
    shop.Offer(family.name, "PAINT", [this, &shop, type] {
      Prefs::SetString(CarKey(kCurrentVinylType), type);
      Prefs::SetString(CarKey(kCurrentVinylName), SelectedVinyl()->name);
      SetColor(CarKey(kCurrentVinylColor), shop.tuningColorSetter->Chosen());
      TheManager.GetCurrentCarValues(true);
      shop.PlayPaintSound();
    });
  });
}

void Styling::SelectVinyl(int index) {
  mgm.selector.Select(index);
  UpdateShowingTexture();
  // Compares names because an index has meaning only within one family: the same number is another
  // vinyl in the next.
  mgm.customization.ShowPending(SelectedVinyl()->name != TheManager.currentVinylID);
}

void Styling::UpdateShowingTexture() {
  Customization& shop = mgm.customization;
  // The first entry of a family is shown without the colour controls.
  SetShown(shop.colorSetterParent, mgm.selector.currentArrayNumber != 0);
  LaySelectedVinyl();
  shop.tuningColorSetter->SetThumpPositions();
  shop.tuningColorSetter->ApplyColor();
}

void Styling::LaySelectedVinyl() const {
  // The spoiler is not among these, so it keeps its texture under a vinyl.
  for (const MaterialPtr& part :
       {TheManager.carMainMaterial, TheManager.hoodMat, TheManager.roofMat}) {
    part->texture = SelectedVinyl();
  }
}

void Styling::OpenLeds() {
  ShowInterstial(PositionAds::menu_openVisual, [this] {
    Customization& shop = mgm.customization;
    Enter(submenu::kLeds, kLedView);
    shop.tuningColorSetter->materialToSet = TheManager.carLedMat;
    shop.ShowPicker(painting::kCarLed, TheManager.carLedMat->color);

    const CarKeeper& keeper = *mgm.lineUp.carKeeper;
    Show(keeper.ledProjector);
    // The shadow is sized from the LED projector and not from itself, so opening the screen again
    // does not shrink it further: a light of size 3 gives 2.1 each time.
    keeper.shadowProjector->Get<Projector>()->orthographicSize =
        keeper.ledProjector->Get<Projector>()->orthographicSize * kShadowShare;
    // Stores the old opacity and sets the new one in one step. `RestoreLeds` must run before the
    // screen opens again, or 0.5 would be remembered as the original.
    shadowOpacity_ = std::exchange(ShadowMaterial().opacity, kShadowOpacity);

    shop.SetPrice(TheManager.paintPrice(kLedPrice));
    shop.Offer("LEDS", "INSTALL", [&shop] {
      SetColor(CarKey(kCurrentCarLedColor), shop.tuningColorSetter->Chosen());
      Prefs::SetInt(CarKey(kCarLedEnabled), 1);
      shop.PlayInstallSound();
    });
    if (Prefs::GetInt(CarKey(kCarLedEnabled)) != 1) {
      shop.installedTxt->text = "PICK A COLOR";
    }
  });
}

void Styling::RestoreLeds() {
  // Every car shares the shadow's material, in the world too.
  ShadowMaterial().opacity = shadowOpacity_;
  mgm.lineUp.UpdateCarLeds();
}

void Styling::OpenWindowTint() {
  ShowInterstial(PositionAds::menu_openVisual, [this] {
    Customization& shop = mgm.customization;
    Enter(submenu::kWindowTint, kTintView);
    transparencyPercentage->slider->SetFillAmount(GetColor(CarKey(kCurrentWindowColor)).a *
                                                  SliderPercentage::kTintPerAlpha);
    shop.ShowPicker(painting::kWindows, TheManager.windowMat->color);
    Show(tintSlider);
    transparencyPercentage->UpdateLabel();
    shop.SetPrice(TheManager.paintPrice(kTintPrice));
    shop.Offer("WINDOW TINT", "APPLY", [&shop] {
      SetColor(CarKey(kCurrentWindowColor), shop.tuningColorSetter->Chosen());
      shop.PlayPaintSound();
    });
  });
}

// Serves the screens reached from the main visual menu. `OpenFamily` does its own steps, since it
// closes the vinyl menu instead.
void Styling::Enter(const char* state, const PartView& view) {
  mgm.showroom.SetActiveAllButtons(false);
  mgm.menus.currentTuningType = menu::kVisual;
  mgm.customization.visualMainButton.Close();
  mgm.menus.currentCustomizationMenu = state;
  mgm.customization.MoveCamera(view);
}

// `at` throws if the index lies outside the open family's textures.
const TexturePtr& Styling::SelectedVinyl() const {
  return currentShowingTextures.at(mgm.selector.currentArrayNumber);
}

Material& Styling::ShadowMaterial() const {
  return *mgm.lineUp.carKeeper->shadowProjector->Get<Projector>()->material;
}

}  // namespace garage
