// The tyre size panel and the stance panel.
#include "content/workshop/percent_slider.h"
#include "content/workshop/screen_parts.h"

namespace content::workshop {
namespace {

using garage::Wheels;

// Added to the step to label the track: step 0 reads 15" and step 3 reads 18".
constexpr int kSmallestRimInches = 15;

void BuildSizePanel(Wheels& wheels, ui::Node parent) {
  // The game slides `rec` between x 0 and -500.
  RectTransform& rec = ui::Group(parent, "rimSizeParentCtrl");
  rec.SetActive(false);
  Image& panel = SidePanel(rec, "sizePanel", "RIM SIZE", ui::kTopLeft, 190);
  // A side panel is made hidden. This one is shown at once, because its parent is what gets
  // switched and a hidden child would stay out of sight.
  panel.SetActive(true);
  auto& ctrl = rec.gameObject().Add<garage::RimSizeParentCtrl>();
  ctrl.rec = rec;
  wheels.rimSizeParentCtrl = ctrl;

  ctrl.rimSizeSlider = ui::TrackSlider(panel, "rimSizeSlider", ui::BottomRow(48, 64, 38));
  // Shared by the slider's release and the STOCK button, so both settle the slider before the size
  // is shown. The handlers below copy it, since they outlive this call.
  const auto choose = [&wheels, &ctrl] {
    ctrl.PointUpSlider();
    wheels.SetRimSizeShow();
  };
  ctrl.rimSizeSlider->onPress = [&wheels, choose](bool pressed) {
    // Leaving the screen also takes the finger off.
    if (!pressed && IsShown(wheels.scrollRimsCtrl)) {
      choose();
    }
  };
  const ui::Node track = ctrl.rimSizeSlider->thumb->Parent();
  for (int step = 0; step <= garage::kLastRimSizeLevel; ++step) {
    // The anchor is a fraction of the thumb's track, so each label stands at its step. If the last
    // level were 4, step 1 would lie at 0.25. The cast comes first because whole-number division
    // would give 0 for all but the last step.
    const Vec2 anchor(static_cast<float>(step) / garage::kLastRimSizeLevel, 0);
    ui::Label(track, "inches", fmt::format("{}\"", kSmallestRimInches + step),
              ui::Around(anchor, {0, -36}, {48, 30}), ui::kSmall.Sized(22));
  }

  ui::TextButton(panel, "UpdateTireSizeButton", "STOCK", "replay",
                 ui::At(ui::kTopRight, {-22, -12}, {164, 58}), ui::Style::kSecondary,
                 [&wheels, &ctrl, choose] {
                   // The order matters: the slider is set from selectedTireSizeID after the
                   // button's operation has run, and only then is the step chosen.
                   wheels.UpdateTireSizeButton();
                   ctrl.ShowStep(garage::getRimSizeLevel(wheels.selectedTireSizeID));
                   choose();
                 });
}

void BuildStancePanel(Wheels& wheels, ui::Node parent) {
  constexpr auto kType = garage::SliderPercentage::typeOfSlider::Tuning;
  Image& panel = SidePanel(parent, "tuningStanceParent", "STANCE", ui::kTopRight, 310);
  wheels.tuningStanceParent = panel.gameObject();
  wheels.camberPercentage =
      PercentSlider(panel, "camberPercentage", "CAMBER", ui::TopRow(108, 64, 30), kType);
  wheels.heightPercentage =
      PercentSlider(panel, "heightPercentage", "RIDE HEIGHT", ui::TopRow(222, 64, 30), kType);
  // The setter works on the tracks inside the two percentage sliders, so those have to be built
  // first.
  auto& setter = panel.gameObject().Add<garage::TuningStanceSetter>();
  setter.camberSlider = wheels.camberPercentage->slider;
  setter.heightSlider = wheels.heightPercentage->slider;
  wheels.tuningStanceSetter = setter;
}

}  // namespace

void BuildWheelPanels(MainGarageManager& mgm, ui::Node parent) {
  BuildSizePanel(mgm.wheels, parent);
  BuildStancePanel(mgm.wheels, parent);
}

}  // namespace content::workshop
