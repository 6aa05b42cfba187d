// The garage's settings pop-up.
#include "content/garage/screens.h"
#include "content/workshop/percent_slider.h"

namespace content::garage_screens {
namespace {

using namespace ui;
using garage::Settings;

// Rows are 136 high, which leaves 28 between them; they start at 8, 172 and 336.
constexpr float kRowPitch = 164;
constexpr Vec2 kChoiceSize{364, 92};

// One button of a row. The member pointers let a single loop in AddRow serve the methods and
// fields of Settings for any of the rows.
struct Choice {
  const char* name;
  const char* caption;
  const char* icon;
  void (Settings::*choose)();
  // The field of Settings that AddRow points at the button's face, so that the face can be tinted
  // later.
  Ref<Image> Settings::*button;
};

constexpr Choice kSteering[] = {
    {"ActivateArrowsController", "ARROWS", "code-tags", &Settings::ActivateArrowsController,
     &Settings::arrowsActivateButton},
    {"ActivateSteeringController", "WHEEL", "steering", &Settings::ActivateSteeringController,
     &Settings::steeringactivateButton},
    {"ActivateTiltController", "TILT", "screen-rotation", &Settings::ActivateTiltController,
     &Settings::tiltActivateButton}};
constexpr Choice kGraphics[] = {
    {"LowGraphics", "LOW", "star-outline", &Settings::LowGraphics, &Settings::lowGraphicsButton},
    {"MediumGraphics", "MEDIUM", "star-half", &Settings::MediumGraphics,
     &Settings::mediumGraphicsButton},
    {"HighGraphics", "HIGH", "star", &Settings::HighGraphics, &Settings::highGraphicsButton}};
constexpr Choice kUnits[] = {
    {"UseKM", "KM", "ruler", &Settings::UseKM, &Settings::kmButton},
    {"UseMile", "MILES", "ruler", &Settings::UseMile, &Settings::mileButton}};

GameObject& AddRow(Settings& settings, Node body, int index, const char* heading,
                   std::span<const Choice> choices, float width = kChoiceSize.x) {
  RectTransform& row = Group(body, heading, TopRow(8 + kRowPitch * static_cast<float>(index), 136));
  Label(row, "heading", heading, TopRow(0, 36, 16), kSmall.Left().Sized(28));
  float x = 0;
  for (const Choice& choice : choices) {
    Button& button = TextButton(row, choice.name, choice.caption, choice.icon,
                                At(kBottomLeft, {x, 0}, {width, kChoiceSize.y}), Style::kSecondary,
                                Operation(settings, choice.choose));
    // White, so that the game's tint alone gives it its colour.
    Image& face = *button.Get<Image>();
    face.sprite = face.sprite.Graded(kWhite, kWhite.Shaded(0.78f));
    settings.*choice.button = face;
    // Neighbours overlap by 6: at the default width the buttons start at 0, 358 and 716.
    x += width - 6;
  }
  return row.gameObject();
}

// Gives the row's closing clip a second name. OpenClose has to run first, since it supplies the
// "Close" clip that is copied; both names work afterwards.
Animator& AddRowAnimator(Node row, const char* closeClip) {
  Animator& animator = OpenClose(row, Entrance::kFromLeft);
  animator.Clip(closeClip) = animator.Clip("Close");
  return animator;
}

}  // namespace

void BuildSettings(MainGarageManager& mgm, Node canvas) {
  Settings& settings = mgm.settings;
  settings.activeButtonColor = kAccent;
  settings.deactiveButtonColor = Color::Hex(0x35415f);

  const PopUpParts popUp = PopUp(canvas, "settingsParent", "SETTINGS", "settings", {1200, 790});
  popUp.window.SetAnchoredY(-36);
  auto& ctrl = popUp.root.gameObject().Add<garage::SettingParentGara>();
  settings.settingsParent = ctrl;
  ctrl.bg = popUp.dash;
  ctrl.imageBg = Reveal(popUp.root, "imageBg", MoveFrom::right);
  // Made after the window, the backdrop would be drawn over it; as the first child it lies behind.
  ctrl.imageBg->transform().SetSiblingIndex(0);
  Picture(ctrl.imageBg, "band", At(kCenter, {0, -36}, {1400, 660}),
          Sprite::Slanted(kSlant).Colored(kAccent.WithAlpha(0.55f)));

  ctrl.controler = AddRow(settings, popUp.body, 0, "STEERING", kSteering);
  ctrl.graphic = AddRow(settings, popUp.body, 1, "GRAPHICS", kGraphics);
  // Narrow buttons leave room for the slider: two take 250 + 244 = 494, and its 520 fits beside
  // them in the 1200 window. At the default 364 they would take 722, which is too much.
  ctrl.unit = AddRow(settings, popUp.body, 2, "UNITS", kUnits, 250);
  ctrl.contrlAnim = AddRowAnimator(ctrl.controler, "Closectrl");
  ctrl.grapAnim = AddRowAnimator(ctrl.graphic, "Closegrap");
  // Unlike the two rows above, this one has just the plain clip names, and no animator field of
  // `ctrl` is set for it.
  OpenClose(ctrl.unit, Entrance::kFromLeft);
  const TextStyle unitStyle = kSmall.Left().Sized(28).Colored(kWhite);
  // Both labels start empty, on the heading's line and to the right of its text. The first ends at
  // 116 + 60 = 176, where the second begins.
  settings.KMLabels = {
      Label(ctrl.unit, "KMLabels", "", At(kTopLeft, {116, 0}, {60, 36}), unitStyle)};
  settings.KMHLabels = {
      Label(ctrl.unit, "KMHLabels", "", At(kTopLeft, {176, 0}, {90, 36}), unitStyle)};

  settings.cameraViewDistanceSlider = PercentSlider(
      ctrl.unit, "cameraViewDistanceSlider", "CAMERA DISTANCE",
      At(kBottomRight, {0, 20}, {520, 64}), garage::SliderPercentage::typeOfSlider::viewDistance);
  // Applied on release, so a drag sets the distance once and not at each step. `settings` is held
  // by reference and has to outlive the slider.
  settings.cameraViewDistanceSlider->onPress = [&settings](bool pressed) {
    if (!pressed) {
      settings.SetCameraViewDistance();
    }
  };
  TextButton(popUp.body, "BackButton", "DONE", "check", At(kBottomRight, {}, kButtonSize),
             Style::kPrimary, Operation(mgm.menus, &garage::Menus::BackButton));
}

}  // namespace content::garage_screens
