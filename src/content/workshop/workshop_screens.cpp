/*
 * Builds the workshop's screens, stores their parts in the garage's concerns, and loads the sounds
 * that go with them. The upgrade screen hangs directly under the given parent, while the menus,
 * colours, lists, wheel panels and install bar share one parent that fades in. The order of the
 * builders matters where one uses an object that another has stored. Afterwards the concerns drive
 * the screens through those stored references.
 */
#include "content/workshop/workshop_screens.h"

#include "content/sounds/clips.h"
#include "content/workshop/screen_parts.h"

namespace content {
namespace {

using garage::Customization;
using namespace workshop;

constexpr float kFadeSeconds = 0.3f;

/// The bar along the bottom: what is being changed, its price, and the two ways to pay.
void BuildInstallPanel(Customization& shop, ui::Node parent) {
  Image& panel = ui::Panel(parent, "customizationPanel", ui::At(ui::kBottom, {0, 44}, {850, 124}));
  panel.blocksTouches = true;
  panel.SetActive(false);
  // Gives the bar its entrance from the bottom edge, so showing the object is enough to bring it
  // in.
  ui::OpenClose(panel, ui::Entrance::kFromBottom);
  shop.customizationPanel = panel.gameObject();
  shop.customizationNameLabel =
      ui::Label(panel, "customizationNameLabel", "", ui::At(ui::kTopLeft, {44, -12}, {320, 46}),
                ui::kCaption.Left().Sized(36));

  // The price and the hint share this line, as the bar shows a price for a change and the hint
  // when there is none.
  const Placement secondLine = ui::At(ui::kBottomLeft, {36, 14}, {320, 50});
  shop.customizationCostLabel =
      ui::Price(panel, "customizationCostLabel", ui::Currency::kCash, secondLine, Align::kLeft);
  shop.customizationCostParent = shop.customizationCostLabel->gameObject();

  // Groups the hint with the INSTALLED text, so that one switch shows or hides both.
  RectTransform& installed = ui::Group(panel, "installedSprite");
  ui::Label(installed, "hint", "MAKE A CHANGE TO PREVIEW IT", secondLine, ui::kSmall.Left());
  shop.installedTxt =
      ui::Label(installed, "installedTxt", "INSTALLED", ui::At(ui::kMidRight, {-56, 0}, {400, 70}),
                ui::kHeading.Right().Sized(48).Colored(ui::kCash));
  shop.installedSprite = installed.gameObject();

  shop.customizationAdsParent =
      ui::TextButton(panel, "ConfirmationAskCustomizationAds", "FREE", ui::kAdIcon,
                     ui::At(ui::kMidRight, {-268, 0}, {206, 88}), ui::Style::kAd,
                     Operation(shop, &Customization::ConfirmationAskCustomizationAds))
          .gameObject();
  Button& install = ui::TextButton(panel, "ConfirmationAskCustomization", "INSTALL", ui::kCashIcon,
                                   ui::At(ui::kMidRight, {-24, 0}, {252, 88}), ui::Style::kCash,
                                   Operation(shop, &Customization::ConfirmationAskCustomization));
  shop.installButton = install.gameObject();
  // The label is the button's own caption, kept so that its wording can be changed without
  // touching the button.
  shop.installTextLabel = ui::CaptionOf(install);
  shop.installTextLabel->gameObject().name = "installTextLabel";
}

GameObject& FadingScreen(ui::Node parent, std::string name) {
  RectTransform& screen = ui::Group(parent, std::move(name));
  // Hidden before the fade is attached, so that the fade from clear to opaque waits for the screen
  // to be opened.
  screen.SetActive(false);
  ui::FadeOnCue(screen, 0, 1, kFadeSeconds);
  return screen.gameObject();
}

}  // namespace

void BuildWorkshopScreens(garage::MainGarageManager& mgm, ui::Node parent) {
  BuildUpgradeScreen(mgm, parent);

  GameObject& visual = FadingScreen(parent, "visualParent");
  // Stored for the selector's arrows, which search under it for the list that is open.
  mgm.menus.visualParent = visual;
  mgm.bodyParts.partsParent = FadingScreen(parent, "partsParent");
  BuildMenus(mgm, visual);
  BuildColorPanels(mgm, visual);
  BuildOptionLists(mgm, visual);
  BuildWheelPanels(mgm, visual);
  BuildInstallPanel(mgm.customization, visual);
  // Must follow the install panel, because the crane attaches its hook to customizationPanel,
  // which that builder sets.
  BuildRoofCrane(mgm);

  mgm.customization.visualPaintClip = Clip(clips::kVisualPaint);
  mgm.customization.installPartClips = Clips(clips::kInstallParts);
  mgm.upgrades.upgradeClip = Clip(clips::kUpgrade);
  mgm.selector.visualSelectorClip = Clip(clips::kVisualSelector);
  mgm.selector.bodyPartsSelectorClip = Clip(clips::kBodyPartsSelector);
}

}  // namespace content
