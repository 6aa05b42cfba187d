/*
 * Builds the race's HUD and its pause menu, wiring labels, pictures and buttons to the components
 * that run them. BuildRaceHud writes straight into the UiManager's fields: standings and camera
 * button at the top, readings in the lower right corner and the end screen at the bottom. The
 * pause menu is separate: RegisterRaceMenu stores BuildMenu as a model under kRaceMenuModel, the
 * name that the race is given as its menuTemplate. Its buttons call the MainMenu on the model's
 * own root, so it does not need the UiManager.
 */
#include "content/kits/lap_race.h"
#include "content/shapes/painter.h"
#include "content/ui/kit.h"
#include "kits/race/ui_manager.h"
#include "kits/scripts/pause_menu.h"

namespace content {
namespace {

using namespace ui;
using kits::UiManager;

constexpr int kGears = 6;
constexpr int kMenuOrder = 10;

/// A caption over "value / total". Returns the value.
Text& Standing(Node canvas, const char* caption, std::string name, int total, float x) {
  // The caption also names the plate, and `x` is its distance from the left margin: 0 for the
  // place and 216 for the lap, which leaves 6 between plates 210 wide.
  Image& plate = Panel(canvas, caption, At(kTopLeft, {kMargin + x, -kMargin}, {210, 130}));
  Label(plate, "Caption", caption, TopRow(10, 30), kSmall);
  // Written once and not kept, so a total that changes later is not shown.
  Label(plate, "Total", "/ " + std::to_string(total), At(kBottomRight, {-24, 16}, {80, 50}),
        kCaption.Left().Colored(kMuted));
  return Label(plate, std::move(name), "-", At(kBottomLeft, {20, 6}, {76, 90}),
               kTitle.Sized(84).Right().Colored(kAccentLight));
}

void BuildReadings(UiManager& race, Node canvas) {
  Image& plate = Panel(canvas, "speedometer", At(kBottomRight, {-kMargin, kMargin}, {430, 190}));
  race.speedometer = plate.gameObject();
  race.txtSpeed =
      Label(plate, "txtSpeed", "000", At(kTopLeft, {30, -10}, {200, 120}), kTitle.Sized(116));
  race.txtKm = Label(plate, "txtKm", "Km/h", At(kTopLeft, {230, -76}, {80, 40}), kSmall.Left());
  race.imgGear = Picture(plate, "imgGear", At(kTopRight, {-26, -26}, {96, 96}), {});
  // Pushed in order from first gear, so gear 1 is at index 0 and gear 6 at index 5.
  for (int gear = 1; gear <= kGears; ++gear) {
    race.sptGear.push_back(Sprite::Icon("numeric-" + std::to_string(gear) + "-box", kAccent));
  }
  // A group of its own inside the plate, so that the rev bar can be hidden while the speed and
  // gear stay.
  race.interiorLow = Group(plate, "interiorLow").gameObject();
  race.rpmSlider = Bar(race.interiorLow, "rpmSlider", BottomRow(22, 30, 30), kAccent, 11);

  // Uses the same corner as the speedometer plate, so showing both at once would lay one over the
  // other.
  Image& inside = Panel(canvas, "interiorHi", At(kBottomRight, {-kMargin, kMargin}, {300, 130}));
  race.interiorHi = inside.gameObject();
  race.txtSpeedPainel = Label(inside, "txtSpeedPainel", "000 Km/h", TopRow(12, 64), kHeading);
  race.txtRPMPainel =
      Label(inside, "txtRPMPainel", "", At(kBottom, {-40, 14}, {120, 40}), kCaption.Right());
  Label(inside, "Unit", "RPM", At(kBottom, {64, 14}, {70, 36}), kSmall.Left());
}

void BuildEndScreen(UiManager& race, Node canvas) {
  Image& panel = Panel(canvas, "finalMenu", At(kBottom, {0, 60}, {860, 300}));
  OpenClose(panel, Entrance::kFromBottom);
  race.txtFinal = Label(panel, "txtFinal", "", TopRow(24, 110), kTitle.Colored(kGold));
  TextButton(panel, "Quit", "QUIT", "power", At(kBottomLeft, {50, 36}, kButtonSize),
             Style::kSecondary, Call(race, &UiManager::Quit));
  TextButton(panel, "SceneLoad", "RACE AGAIN", "replay", At(kBottomRight, {-60, 36}, kButtonSize),
             Style::kPrimary, Call(race, &UiManager::SceneLoad));
  // Stays hidden until something activates it through finalMenu.
  panel.SetActive(false);
  race.finalMenu = panel.gameObject();
}

/// A round button: the toggle takes touches only where this is opaque.
TexturePtr PausePicture() {
  Painter painter(128, 128);
  // Makes the coordinates fractions of the picture: the radius of 0.48 is about 61 of the 128
  // pixels and leaves a thin clear edge. The two bars lie evenly about 0.5.
  painter.SetView({0, 0}, {1, 1});
  painter.Circle({0.5f, 0.5f}, 0.48f, kPanel);
  painter.Rect({0.34f, 0.3f}, {0.45f, 0.7f}, kWhite).Rect({0.55f, 0.3f}, {0.66f, 0.7f}, kWhite);
  return painter.Finish(false);
}

// Runs when the model is built, with `root` as the new object; the canvas goes under it, so the
// whole menu lives and dies with that object.
void BuildMenu(GameObject& root) {
  using kits::MainMenu;
  MainMenu& menu = root.Add<MainMenu>();
  Canvas& canvas = Canvas::Create("PauseMenu", kMenuOrder, Canvas::kHeight, root);
  const PopUpParts popUp = PopUp(canvas, "Paused", "PAUSED", "pause", {640, 560});
  TextButton(popUp.body, "Resume", "RESUME", "play", TopRow(10, 100), Style::kPrimary,
             Call(menu, &MainMenu::Resume));
  TextButton(popUp.body, "SceneLoad", "RESTART", "replay", TopRow(135, 100), Style::kSecondary,
             Call(menu, &MainMenu::SceneLoad));
  TextButton(popUp.body, "Quit", "QUIT", "power", TopRow(260, 100), Style::kDanger,
             Call(menu, &MainMenu::Quit));

  kits::MenuPause& toggle = Picture(canvas, "MenuPause", At(kTopRight, Vec2(-kMargin), {100, 100}),
                                    Sprite::Picture(PausePicture()))
                                .gameObject()
                                .Add<kits::MenuPause>();
  // The pop-up is what the toggle shows, so it has to be built first.
  toggle.onLook = popUp.root.gameObject();
  // The callback refers to the component that holds it, so the reference lasts as long as the
  // callback. The new value is ignored here, and OnMenuStatusChange takes no argument.
  toggle.onChanged = [&toggle](bool) { toggle.OnMenuStatusChange(); };
  toggle.BindKeys({"Escape"});
}

}  // namespace

// Reads race.car.size() and race.totalLaps as it builds, so the lap count must be set beforehand.
void BuildRaceHud(UiManager& race) {
  Canvas& canvas = Canvas::Create("RaceHud");
  RectTransform& standings = Group(canvas, "btoCams");
  race.btoCams = standings.gameObject();
  race.pos1 = Standing(standings, "PLACE", "pos1", static_cast<int>(race.car.size()), 0);
  race.txtLap = Standing(standings, "LAP", "txtLap", race.totalLaps, 216);
  Button& camera = TextButton(standings, "NextCamera", "", "camera-switch",
                              At(kTopRight, {-150, -kMargin - 10}, {400, 80}), Style::kSecondary,
                              Call(race, &UiManager::NextCamera));
  camera.BindKeys({"C"});
  // The button's own caption doubles as the camera's name, which is why it is created empty.
  race.txtCamName = CaptionOf(camera);
  // Hidden together with the camera button inside it, until btoCams is activated.
  standings.SetActive(false);
  BuildReadings(race, canvas);
  BuildEndScreen(race, canvas);
}

// RegisterLapRace calls this before it adds the scene, so the model is known by the time a race
// asks for it.
void RegisterRaceMenu() {
  Resources::AddModel(kRaceMenuModel, BuildMenu);
}

}  // namespace content
