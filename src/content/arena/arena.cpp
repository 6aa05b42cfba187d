/*
 * Builds the proving ground scene: a sky, the ground and hazards, then one object that carries the
 * manager, the driver and the marker for the car's position. The heads-up display is built last
 * and puts its labels and nitro bar into the driver, which must already exist by then.
 */
#include "content/arena/arena.h"

#include "content/ui/kit.h"
#include "platform/outdoors/sky.h"
#include "world/arena/arena_driver.h"
#include "world/arena/arena_manager.h"
#include "world/hud/pedals.h"

namespace content {
namespace {

void BuildReadout(world::ArenaDriver& driver) {
  using namespace ui;
  Canvas& canvas = Canvas::Create("ArenaHud");
  // The dial is 180 tall and the brake button starts 200 above the same margin, which leaves a gap
  // of 20. Change the two together.
  Image& dial = Panel(canvas, "dial", At(kBottomRight, {-kMargin, kMargin}, {400, 180}));
  // Aligned right and ending at 24 + 200 = 224, so more digits grow to the left and never run into
  // the unit at 232.
  driver.speedLabel =
      Label(dial, "speedLabel", "0", At(kTopLeft, {24, -8}, {200, 124}), kTitle.Sized(112).Right());
  Label(dial, "unitLabel", "KPH", At(kTopLeft, {232, -80}, {70, 36}), kSmall.Left());
  driver.gearLabel = Label(dial, "gearLabel", "1", At(kTopRight, {-24, -20}, {70, 100}),
                           kHeading.Sized(80).Colored(kAccentLight));
  driver.nosTankRate = Bar(dial, "nosTankRate", BottomRow(22, 20, 40), kDiamond);

  Image& help = Panel(canvas, "help", At(kBottomLeft, {kMargin, kMargin}, {1040, 56}));
  Label(help, "helpLabel",
        "ARROWS DRIVE    SPACE DRIFT    SHIFT NITRO    C VIEW    R RESET    L LIGHTS    B BRAKE "
        "LIGHTS",
        Inside(24, 0, 24, 0), kSmall.Colored(kWhite));

  // Shows the brake lamps, as a stopped car in a line-up would, without braking.
  ButtonFace(canvas, "BrakeButtonForLight", "BRAKE LIGHTS", "lightbulb",
             At(kBottomRight, {-kMargin, kMargin + 200}, {300, 72}), Style::kSecondary)
      .gameObject()
      .Add<world::BrakeButtonForLight>()
      .BindKeys({"B"});
}

void BuildArena() {
  Sky& sky = GameObject::Create("Sky").Add<Sky>();
  sky.hour = 10.5f;
  sky.dayLengthMinutes = 0;
  BuildArenaGround();
  BuildArenaHazards();

  GameObject& root = GameObject::Create("Arena");
  // The marker is given no offset, so it lies at the origin, just short of the chequered line on
  // the ground.
  root.Add<world::ArenaManager>().carPosition = root.AddChild("CarPosition").transform();
  BuildReadout(root.Add<world::ArenaDriver>());
}

}  // namespace

void RegisterArena() {
  // Without an index the scene is opened by its name, as with `--scene Arena`.
  Scenes::Add("Arena", Scenes::kNoIndex, BuildArena);
}

}  // namespace content
