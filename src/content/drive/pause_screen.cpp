/*
 * Builds the pause menu: a dimmed cover, a panel with a general and a settings page behind two
 * tabs, a row of buttons and a top bar with the wallet. BuildPauseScreen makes the frame and
 * passes its parts to helpers, which create the widgets, wire their actions to MenuController's
 * members and store references there for the game to update. The general page is built before the
 * settings page, yet its mute button needs a settings slider, so that button looks the slider up
 * only when pressed.
 */
#include "content/drive/drive_screens.h"
#include "content/sounds/clips.h"
#include "core/flow/scene_opener_button.h"
#include "platform/audio/audio_source.h"
#include "world/menu_controller.h"
#include "world/pause/music.h"
#include "world/pause/pause_parent_ctrl.h"
#include "world/player.h"

namespace content {
namespace {

using namespace ui;
using world::DriveControls;
using world::MenuController;
using world::PauseParentCtrl;
using world::SliderSettingCtrl;

constexpr float kColumn = 410;  // From one of three cards to the next.
constexpr float kCardWidth = 396;
constexpr Vec2 kSwitchSize{190, 76};

/// Shows the car's aids as they are whenever the page opens: a challenge sets them too.
class AidLamps : public Component {
 public:
  void OnEnable() override { MenuController::Instance->controls.ShowAids(); }
};

// Index 0, 1 and 2 give x of -410, 0 and 410, so the middle card is centred. `down` is a distance
// downwards and is negated because y grows upwards. Cards 396 wide leave gaps of 14.
Placement Column(int index, float down, float height) {
  return At(kTop, {kColumn * static_cast<float>(index - 1), -down}, {kCardWidth, height});
}

Text& Total(Node page, int column, const char* name, const char* caption, const char* icon) {
  Image& card = Card(page, "total", Column(column, 0, 230));
  Icon(card, icon, At(kTop, {0, -22}, Vec2(64)), kAccentLight);
  Label(card, "caption", caption, BottomRow(18, 36), kSmall);
  return Label(card, name, "", TopRow(88, 84, 30), kTitle.Sized(72));
}

/// A button whose lamp says which of two states holds; the game shows one of the lamps.
void Aid(Node page, int column, const char* name, const char* caption, Action action,
         Ref<GameObject>& on, Ref<GameObject>& off) {
  Image& card = Card(page, name, Column(column, 252, 110));
  Tappable(card, std::move(action));
  Label(card, "caption", caption, Inside(44, 0, 160, 0), kCaption.Left());
  const Placement lamp = At(kMidRight, {-36, 0}, {116, 54});
  // What Tag returns lies inside the lamp, so its parent is kept: switching that takes the plate
  // and the word together. Both lamps use one placement, hence only one of them may show at a
  // time.
  on = Tag(card, "state", "ON", lamp).gameObject().Parent();
  off = Tag(card, "state", "OFF", lamp, Style::kSecondary).gameObject().Parent();
}

void BuildMusic(MenuController& mc, Node page) {
  using world::MusicIngameCtrl;
  auto& music = mc.musicBGSource->gameObject().Add<MusicIngameCtrl>();
  music.aud = mc.musicBGSource;
  for (const std::string_view track : clips::kDriveMusic) {
    music.audClip.push_back(Clip(track));
  }
  // Spans the three columns: 2 * 410 + 396 = 1216, from the left edge of the first card to the
  // right edge of the last. It starts 22 below the aids, which end at 252 + 110 = 362.
  Image& card = Card(page, "music", At(kTop, {0, -384}, {2 * kColumn + kCardWidth, 120}));
  Icon(card, "music-note", At(kMidLeft, {40, 0}, Vec2(64)), kAccentLight);
  music.txtNameSound =
      Label(card, "txtNameSound", "", Inside(120, 0, 300, 0), kHeading.Left().Sized(46));
  IconButton(card, "NextSound", "skip-next", At(kMidRight, {-36, 0}, {110, 84}), Style::kSecondary,
             Call(music, &MusicIngameCtrl::NextSound));
  music.imageMute = IconButton(card, "Mute", "volume-high", At(kMidRight, {-152, 0}, {110, 84}),
                               Style::kSecondary,
                               [&music, &mc] {
                                 music.Mute();
                                 // Brings the music slider into line after the mute. The slider
                                 // does not exist yet when this button is built, so it is reached
                                 // through mc at the press; copying the reference during the build
                                 // would capture an unset one.
                                 mc.settings.audioVolumeSlider->UpdateValue();
                               })
                        .Get<Image>();
  // The muted face comes first and the button's ordinary sprite second. The latter is read back
  // from imageMute, so this line has to follow the button's creation.
  music.spr = {Face(Style::kDanger).WithIcon("volume-off"), music.imageMute->sprite};
}

void BuildGeneralPage(MenuController& mc, PauseParentCtrl& pause, Node page) {
  pause.driveText = Total(page, 0, "driveText", "KM DRIVEN", "road-variant");
  pause.driftText = Total(page, 1, "driftText", "KM DRIFTED", "fire");
  pause.jumpText = Total(page, 2, "jumpText", "KM JUMPED", "airplane-takeoff");
  DriveControls& controls = mc.controls;
  Aid(page, 0, "AbsButton", "ABS", On(controls, &DriveControls::AbsButton), controls.absOnObject,
      controls.absOffObject);
  Aid(page, 1, "EspButton", "ESP", On(controls, &DriveControls::EspButton), controls.espOnObject,
      controls.espOffObject);
  Aid(page, 2, "DriftGripButton", "DRIFT MODE", On(controls, &DriveControls::DriftGripButton),
      controls.driftOnObject, controls.gripOnObject);
  page->Add<AidLamps>();
  BuildMusic(mc, page);
}

void BuildSliders(world::Settings& settings, Node page) {
  using world::Settings;
  struct Row {
    const char* name;
    const char* caption;
    Ref<SliderSettingCtrl> Settings::*field;
  };
  // In the order of `typeOfSlider`: down the left column, then down the right one.
  const Row rows[] = {
      {"cameraViewDistanceSlider", "VIEW DISTANCE", &Settings::cameraViewDistanceSlider},
      {"soundFxSlider", "SOUND EFFECTS", &Settings::soundFxSlider},
      {"audioVolumeSlider", "MUSIC", &Settings::audioVolumeSlider},
      {"arrowSensitivitySlider", "ARROW SENSITIVITY", &Settings::arrowSensitivitySlider},
      {"steeringWheelSensitivitySlider", "WHEEL SENSITIVITY",
       &Settings::steeringWheelSensitivitySlider},
      {"tiltSensitivitySlider", "TILT SENSITIVITY", &Settings::tiltSensitivitySlider},
  };
  for (int i = 0; i < std::ssize(rows); ++i) {
    // Three rows to a column: i = 4 gives x 320 and y -120, the middle of the right column. The
    // last row ends at 240 + 108 = 348, above the captions that BuildSwitches puts at 376.
    const Vec2 offset{i < 3 ? -320 : 320, -120 * (i % 3)};
    RectTransform& cell = Group(page, "setting", At(kTop, offset, {560, 108}));
    Label(cell, "caption", rows[i].caption, TopRow(0, 44, 16), kCaption.Sized(32).Left());
    Slider& slider = TrackSlider(cell, rows[i].name, BottomRow(0, 64));
    auto& setting = slider.gameObject().Add<SliderSettingCtrl>();
    // The table index becomes the enum value, so moving a row changes which setting its slider
    // controls, not just where it stands.
    setting.type = static_cast<SliderSettingCtrl::typeOfSlider>(i);
    setting.slider = slider;
    setting.precenTxt = Label(cell, "precenTxt", "", At(kTopRight, {-16, 0}, {120, 44}),
                              kCaption.Sized(32).Right().Colored(kAccentLight));
    // Capturing the setting by reference works because it sits on the same game object as the
    // slider that calls it.
    slider.onPress = [&setting](bool down) { down ? setting.OnEventDown() : setting.OnEventUp(); };
    settings.*rows[i].field = setting;
  }
}

void BuildSwitches(MenuController& mc, Node page) {
  // Hands back the button's Image, not the button, because the image is what the controls and the
  // HUD hold on to.
  const auto choice = [&](const char* name, const char* caption, const char* icon, float x,
                          Action action) {
    return TextButton(page, name, caption, icon, At(kTop, {x, -428}, kSwitchSize), Style::kPrimary,
                      std::move(action))
        .Get<Image>();
  };
  Label(page, "caption", "STEERING", At(kTop, {-320, -376}, {528, 44}), kCaption.Sized(32).Left());
  Label(page, "caption", "UNITS", At(kTop, {320, -376}, {528, 44}), kCaption.Sized(32).Left());
  DriveControls& controls = mc.controls;
  controls.sprBtnPause = {Face(Style::kPrimary), Face(Style::kSecondary)};
  controls.arrowsActivateButton =
      choice("ActivateArrowsController", "ARROWS", "swap-horizontal", -500,
             On(controls, &DriveControls::ActivateArrowsController));
  controls.steeringactivateButton =
      choice("ActivateSteeringController", "WHEEL", "steering", -312,
             On(controls, &DriveControls::ActivateSteeringController));
  controls.tiltActivateButton = choice("ActivateTiltController", "TILT", "screen-rotation", -124,
                                       On(controls, &DriveControls::ActivateTiltController));
  mc.hud.kmButton = choice("UseKM", "KM", "ruler", 140, On(mc.hud, &world::Hud::UseKM));
  mc.hud.mileButton = choice("UseMile", "MILES", "ruler", 328, On(mc.hud, &world::Hud::UseMile));
  // The game tints these two, so their faces are white.
  mc.hud.kmButton->sprite = mc.hud.mileButton->sprite = Face(Style::kSecondary).Colored(kWhite);
  mc.hud.controllerActivatedColor = kAccent;
  // Taken from the style instead of being written out, so it follows any change to the secondary
  // face.
  mc.hud.controllercolor = Face(Style::kSecondary).from;
}

// Three slots share the row. RESUME keeps the right one in every mode, while the left and middle
// ones depend on which set is on. The free-roam set is left on and the two challenge sets start
// off, so free roam is what appears until the game switches them.
void BuildButtons(MenuController& mc, Node window) {
  using world::Results;
  RectTransform& row = Group(window, "buttons", BottomRow(44, kButtonSize.y, 62));
  const Placement left = At(kBottomLeft, {}, kButtonSize);
  TextButton(row, "PlayGame", "RESUME", "play", At(kBottomRight, {}, kButtonSize), Style::kPrimary,
             On(mc.pause, &world::Pause::PlayGame))
      .BindKeys({"Escape"});

  mc.pause.pauseFreeroamParent = Group(row, "pauseFreeroamParent").gameObject();
  // Only the face is made here; SceneOpenerButton takes the press and holds the name of the scene.
  auto& garage = ButtonFace(mc.pause.pauseFreeroamParent, "GoBackGara", "GARAGE", "home", left,
                            Style::kSecondary)
                     .gameObject()
                     .Add<SceneOpenerButton>();
  garage.sceneName = "MainGarage";
  garage.onClick = [&mc] {
    PlayClick();
    mc.garageReturn.GoBackGara();
  };

  // Makes a hidden set with RETRY in the middle slot. The two sets differ in the left button added
  // afterwards: one leaves the challenge, the other goes to the garage.
  const auto challengeSet = [&](const char* name) -> GameObject& {
    RectTransform& set = Group(row, name);
    TextButton(set, "RetryButton", "RETRY", "replay", At(kBottom, {}, kButtonSize),
               Style::kSecondary, On(mc.results, &Results::RetryButton));
    set.SetActive(false);
    return set.gameObject();
  };
  mc.pause.pauseChallangeParent = challengeSet("pauseChallangeParent");
  TextButton(mc.pause.pauseChallangeParent, "LeaveButton", "LEAVE", "exit-to-app", left,
             Style::kSecondary, On(mc.results, &Results::LeaveButton));
  // A series' course is gone by the next drive, so that one does not resume where the car stands.
  mc.pause.pauseDriveModeParent = challengeSet("pauseDriveModeParent");
  TextButton(mc.pause.pauseDriveModeParent, "GoBackGaraNoPhone", "GARAGE", "home", left,
             Style::kSecondary, On(mc.garageReturn, &world::GarageReturn::GoBackGaraNoPhone));
}

// The bar hangs from the canvas and not from pauseParent, so hiding the pause window does not hide
// it; it is switched separately, through hud.topBarParent.
void BuildTopBar(world::Hud& hud, Node canvas) {
  RectTransform& bar = Group(canvas, "topBarParent");
  Heading(bar, "title", "PAUSED", "pause", At(kTopLeft, {kMargin, -kMargin}, {400, 84}));
  const WalletLabels wallet = Wallet(bar, "cashLabel", "diamondLabel");
  hud.cashLabel = wallet.cash;
  hud.diamondLabel = wallet.diamond;
  hud.topBarParent = bar.gameObject();
  bar.SetActive(false);
}

}  // namespace

void BuildPauseScreen(MenuController& mc, Node canvas) {
  RectTransform& root = Group(canvas, "pauseParent");
  // Switched off before anything is added, so the page stays closed during the build. AidLamps
  // reaches for MenuController::Instance and the lamps when enabled, and both have to be ready by
  // then.
  root.SetActive(false);
  auto& pause = root.gameObject().Add<PauseParentCtrl>();
  mc.pause.pauseParent = pause;
  pause.bg = Reveal(root, "bg");
  Blocker(pause.bg, "cover", kNight.WithAlpha(0.4f));
  pause.imageBg = Reveal(root, "imageBg");
  Image& panel = Panel(pause.imageBg, "panel", At(kCenter, {0, -44}, {1360, 860}));
  Kerb(panel, At(kBottomLeft, {36, -6}, {240, 14}));
  RectTransform& window = Group(panel, "window");
  pause.anim = OpenClose(window, Entrance::kFade, Call(pause, &PauseParentCtrl::DeactiveAnim));

  const TabLooks general =
      Tab(window, "General", "GENERAL", "car", At(kTop, {-200, -36}, {400, 88}),
          Call(pause, &PauseParentCtrl::General));
  pause.generalButtonOn = general.on.gameObject();
  pause.generalButtonOff = general.off.gameObject();
  const TabLooks setting =
      Tab(window, "Setting", "SETTINGS", "settings", At(kTop, {200, -36}, {400, 88}),
          Call(pause, &PauseParentCtrl::Setting));
  pause.settingButtonOn = setting.on.gameObject();
  pause.settingButtonOff = setting.off.gameObject();

  // Both pages fill the same rectangle, so only one may show at a time; they come in from opposite
  // sides. The height of 510 holds the lowest widgets of each, which end at 384 + 120 = 504 and
  // 428 + 76 = 504.
  pause.generalPopUp = Group(window, "generalPopUp", TopRow(166, 510)).gameObject();
  pause.generalAnim = OpenClose(pause.generalPopUp, Entrance::kFromLeft);
  BuildGeneralPage(mc, pause, pause.generalPopUp);
  pause.settingPopUp = Group(window, "settingPopUp", TopRow(166, 510)).gameObject();
  pause.settingAnim = OpenClose(pause.settingPopUp, Entrance::kFromRight);
  BuildSliders(mc.settings, pause.settingPopUp);
  BuildSwitches(mc, pause.settingPopUp);
  BuildButtons(mc, window);
  BuildTopBar(mc.hud, canvas);
}

}  // namespace content
