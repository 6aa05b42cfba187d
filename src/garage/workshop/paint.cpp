/*
 * Runs the workshop's paint and metal screens from one table, whose rows hold a part's material,
 * save keys, prices and camera views. Opening a screen passes a callback to `ShowInterstial`; it
 * seeds the shared colour picker, aims the camera and makes an offer that ends in `Save`. The
 * picker carries the state in between: `Seed` and the screen fill it, and `Save` writes what it
 * then holds under the current car's keys. A metal screen also leaves its base price in
 * `currentMetalPrice`, which `PreviewMetal` needs, so a preset is priced after the screen has
 * opened.
 */
#include "garage/workshop/paint.h"

#include "core/keys.h"
#include "core/save/saved_values.h"
#include "garage/main_garage_manager.h"

namespace garage {
namespace {

using namespace car_keys;
using Part = Paint::Part;

struct PricedView {
  int price;  ///< Before the car's level.
  PartView view;
};

// `material` is a pointer to a member, so a row names a field and not an object.
// `TheManager.*row.material` finds the material that the manager holds at that moment, and the
// table can stay constant while cars change.
struct PaintedPart {
  const char* name;  ///< Before " PAINT" or " METAL".
  MaterialPtr CarMaterials::*material;
  const char* colorKey;
  const char* softnessKey;
  const char* metallicKey;
  PricedView paint;
  PricedView metal;
};

/// In the order of `Part`.
constexpr PaintedPart kParts[] = {{"FULL BODY",
                                   &CarMaterials::carMainMaterial,
                                   kCurrentBodyColor,
                                   kCurrentBodySoftness,
                                   kCurrentBodyMetallic,
                                   {1000, {-140, 5, {1, 0.2f, -4}}},
                                   {100, {-140, 5, {0.7f, 0.2f, -4}}}},
                                  {"RIMS",
                                   &CarMaterials::rimMat,
                                   kCurrentRimColor,
                                   kCurrentRimSoftness,
                                   kCurrentRimMetallic,
                                   {1000, {-120, 5, {1, 0.2f, -4}}},
                                   {30, {-120, 5, {0.6f, 0.2f, -4}}}},
                                  {"CALIPER",
                                   &CarMaterials::caliperMat,
                                   kCurrentCaliperColor,
                                   kCurrentCaliperSoftness,
                                   kCurrentCaliperMetallic,
                                   {50, {-100, 5, {0.8f, 0.2f, -4.5f}}},
                                   {5, {-100, 5, {0.7f, 0.2f, -4}}}},
                                  {"HOOD",
                                   &CarMaterials::hoodMat,
                                   kCurrentHoodColor,
                                   kCurrentHoodSoftness,
                                   kCurrentHoodMetallic,
                                   {100, {-155, 5, {0.6f, 0.45f, -4}}},
                                   {20, {-155, 5, {0.6f, 0.45f, -3.7f}}}},
                                  {"ROOF",
                                   &CarMaterials::roofMat,
                                   kCurrentRoofColor,
                                   kCurrentRoofSoftness,
                                   kCurrentRoofMetallic,
                                   {100, {-140, 5, {0, 1, -2.5f}}},
                                   {20, {-140, 5, {0, 0.9f, -3}}}},
                                  {"SPOILER",
                                   &CarMaterials::spoilerMat,
                                   kCurrentSpoilerColor,
                                   kCurrentSpoilerSoftness,
                                   kCurrentSpoilerMetallic,
                                   {100, {-20, 5, {0, 0.5f, -4.5f}}},
                                   {7, {-20, 5, {0, 0.5f, -4}}}}};

// The enum value is the index, with no check. `Part::kCalipers` is 2 and finds the "CALIPER" row;
// a part added to the enum needs its row at the same place, or the later parts take each other's
// materials and keys.
const PaintedPart& RowOf(Part part) {
  return kParts[static_cast<std::size_t>(part)];
}

}  // namespace

void Paint::OpenPaint() {
  mgm.customization.OpenMenu(paintButtons, submenu::kPaintMain);
}

void Paint::OpenMetal() {
  mgm.customization.OpenMenu(metalButtons, submenu::kMetalMain);
}

int Paint::PaintPrice(Part part) {
  return TheManager.paintPrice(RowOf(part).paint.price);
}

int Paint::MetalPrice(Part part) {
  return TheManager.paintPrice(RowOf(part).metal.price);
}

// The multiplier comes in before the car's level: on the rims' screen, 30 with a multiplier of 3
// passes 90 to `paintPrice`. The base is 0 until a metal screen has opened.
int Paint::PresetPrice(int priceMultiplier) const {
  return TheManager.paintPrice(currentMetalPrice * priceMultiplier);
}

// `OpenMetalScreen` sets no price and does not show the softness slider, so both are brought up
// here, once there is a preset to price.
void Paint::PreviewMetal(int priceMultiplier) {
  Show(softnessPercentage);
  softnessPercentage->UpdateLabel();
  mgm.customization.EnableShowCostCustomize();
  mgm.customization.SetPrice(PresetPrice(priceMultiplier));
}

void Paint::OpenPaintScreen(Part part) {
  ShowInterstial(PositionAds::menu_openVisual, [this, part] {
    Customization& shop = mgm.customization;
    const PaintedPart& row = RowOf(part);
    // Comes before the picker is shown, which would otherwise still aim at the material of the
    // part opened before.
    Seed(part);
    shop.MoveCamera(row.paint.view);
    // `Save` writes the picker's metallic value along with the colour. Clearing it here makes a
    // bought paint replace an earlier metal finish.
    shop.tuningColorSetter->metallic = 0;
    paintButtons.Close();
    shop.ShowPicker(part == Part::kBody ? painting::kFullBody : painting::kSinglePart,
                    (TheManager.*row.material)->color);
    Show(softnessPercentage);
    softnessPercentage->UpdateLabel();
    mgm.menus.currentCustomizationMenu = submenu::kPaint;
    shop.SetPrice(PaintPrice(part));
    shop.Offer(fmt::format("{} PAINT", row.name), "PAINT", [this, part] { Save(part); });
  });
}

void Paint::OpenMetalScreen(Part part) {
  ShowInterstial(PositionAds::menu_openVisual, [this, part] {
    Customization& shop = mgm.customization;
    const PaintedPart& row = RowOf(part);
    Seed(part);
    shop.MoveCamera(row.metal.view);
    metalButtons.Close();
    shop.tuningColorSetter->paintingType =
        part == Part::kBody ? painting::kMetallicFull : painting::kMetallicSingle;
    // Starts from the saved finish, where the paint screen starts from 0.
    shop.tuningColorSetter->metallic = Prefs::GetFloat(CarKey(row.metallicKey));
    currentMetalPrice = row.metal.price;
    Show(metalSelectorParent);
    mgm.menus.currentCustomizationMenu = submenu::kMetal;
    shop.Offer(fmt::format("{} METAL", row.name), "PLATE", [this, part] { Save(part); });
    shop.installedTxt->text = "PAINTED";
  });
}

// Gives the picker and the slider the same saved softness, so that they agree from the start. The
// metallic value is left to the caller, because the two screens begin with different ones.
void Paint::Seed(Part part) {
  mgm.showroom.SetActiveAllButtons(false);
  TuningColorSetter& picker = *mgm.customization.tuningColorSetter;
  picker.materialToSet = TheManager.*RowOf(part).material;
  picker.softness = Prefs::GetFloat(CarKey(RowOf(part).softnessKey));
  softnessPercentage->slider->SetFillAmount(picker.softness);
}

void Paint::Save(Part part) const {
  const TuningColorSetter& picker = *mgm.customization.tuningColorSetter;
  // Painting the body also overwrites the saved colour, softness and metallic value of the hood,
  // roof and spoiler, even if they were painted separately. Rims and calipers keep theirs.
  const std::vector<Part> wholeBody{Part::kBody, Part::kHood, Part::kRoof, Part::kSpoiler};
  // `kBody` gives four passes and another part, such as `kRims`, gives one.
  for (const Part painted : part == Part::kBody ? wholeBody : std::vector{part}) {
    const PaintedPart& row = RowOf(painted);
    SetColor(CarKey(row.colorKey), picker.Chosen());
    Prefs::SetFloat(CarKey(row.softnessKey), picker.softness);
    Prefs::SetFloat(CarKey(row.metallicKey), picker.metallic);
  }
  mgm.customization.PlayPaintSound();
}

}  // namespace garage
