/*
 * Builds four separate pieces for the workbench: a car on a stand, a map of challenges, a notice
 * for stopped time and a greeting. The map and the notice start hidden and are returned as the
 * objects to show and hide, while the stand is torn down and built again at each call. Starter
 * models supply the map's event data and positions. One info card serves all the cursors, and
 * other scripts reach it through TheManager.
 */
#include "content/kits/workbench_boards.h"

#include <fmt/format.h>

#include "content/courses/markers.h"
#include "content/shapes/mesh_builder.h"
#include "content/shapes/palette.h"
#include "content/ui/kit.h"
#include "garage/showroom/showroom.h"
#include "platform/render/mesh_renderer.h"
#include "world/challenge/event_properties.h"
#include "world/challenge/markers.h"
#include "world/props/props.h"
#include "world/small/object_helpers.h"
#include "world/small/widget_helpers.h"

namespace content {
namespace {

using namespace ui;

constexpr char kStandName[] = "CarStand";
constexpr Vec3 kStand{0, 0, 9};
constexpr float kStandRadius = 3.2f;  // Metres.
// Local to the stand. Each corner is about 4.3 metres from the middle, outside the plinth's 3.2,
// so the cones stand on the ground around it.
constexpr Vec3 kConeCorners[] = {
    {2.6f, 0, 3.4f}, {-2.6f, 0, 3.4f}, {2.6f, 0, -3.4f}, {-2.6f, 0, -3.4f}};

constexpr int kMapOrder = 30;  // Over the tools and the paint shop.
constexpr Vec2 kMapSize{1920, 1080};
constexpr float kMetresPerUnit = 2;
constexpr float kGridMetres = 200;
constexpr Vec2 kCursorSize{84, 84};
constexpr Vec2 kInfoSize{440, 150};

// The type is part of the starters' resource path, and numbers is how many of them there are,
// counted from 0. The rows below give 8 + 12 + 8 = 28 cursors.
struct Kind {
  const char* type;
  const char* title;
  int numbers;
};
// The starters of the first level; the world places the same.
constexpr Kind kMapped[] = {{world::kTimeTrial, "TIME TRIAL", 8},
                            {world::kParkour, "PARKOUR", 12},
                            {world::kDriftExtreme, "DRIFT-X", 8}};

/// The info card over a cursor, which the map's buttons move and fill.
void BuildInfo(Node map) {
  RectTransform& info = Group(map, "mapChallengeInfoParent", Around(kCenter, {}, {}));
  // The group is a mere point and the card floats above it: 150 / 2 + 60 = 135 up, so its lower
  // edge is 60 above the point. A cursor reaches 42 up, which leaves 18 clear.
  Image& card = Panel(info, "card", Around(kCenter, {0, kInfoSize.y / 2 + 60}, kInfoSize));
  FadeOnCue(card, 0, 1, kOpenSeconds);
  ScaleOnCue(card, 0.1f, 1, kOpenSeconds);
  TheManager.mapChallengeNameLabel =
      Label(card, "mapChallengeNameLabel", "", TopRow(14, 56, 20), kHeading.Sized(44));
  TheManager.mapChallengeBetLabel =
      Price(card, "mapChallengeBetLabel", Currency::kCash, BottomRow(16, 56, 20));
  TheManager.mapChallengeInfoParent = info.gameObject();
  info.SetActive(false);
}

// World x and z become map x and y at two metres a unit, and the height is dropped: a starter at
// (300, 5, -120) gets its cursor at (150, -60). The world's origin is the middle of the map.
void AddCursor(Node map, const world::EventProperties& event, std::string name, Vec3 place) {
  RectTransform& cursor =
      Group(map, "cursor", Around(kCenter, Vec2(place.x, place.z) / kMetresPerUnit, kCursorSize));
  world::CursorProperties& properties = cursor.gameObject().Add<world::CursorProperties>();
  properties.eventProperties = event;
  properties.cursorEventName = std::move(name);
  // Set before the face is made, which takes its texture from this field. An event type needs a
  // badge of the same name.
  properties.cursorIcon =
      Resources::Load<Texture>(fmt::format("Events/Badges/{}", event.eventType));
  Image& face = Picture(cursor, "ChallengeMapInfoButton", Inside(),
                        Sprite::Circle().Textured(properties.cursorIcon));
  face.gameObject().Add<world::ChallengeMapInfoButton>().onClick = PlayClick;
}

void AddGrid(Node map) {
  // How many lines fit on each side of the middle one, rounded down: 1920 * 2 / 200 / 2 = 9.6
  // gives 9, and the height gives 5. That makes 19 upright and 11 level lines, 100 units apart,
  // with one of each through the origin.
  const Vec2 lines = glm::floor(kMapSize * kMetresPerUnit / kGridMetres / 2.0f);
  for (float x = -lines.x; x <= lines.x; ++x) {
    Picture(map, "grid", Around(kCenter, {x * kGridMetres / kMetresPerUnit, 0}, {2, kMapSize.y}),
            Sprite::Box().Colored(kHairline));
  }
  for (float y = -lines.y; y <= lines.y; ++y) {
    Picture(map, "grid", Around(kCenter, {0, y * kGridMetres / kMetresPerUnit}, {kMapSize.x, 2}),
            Sprite::Box().Colored(kHairline));
  }
}

}  // namespace

void InstallStandCar() {
  const BuildScope scope;
  // The car itself stands apart from its stand.
  if (const Ref<GameObject> previous = GameObject::Find(kStandName)) {
    // On the first call no stand is found and the car parts are left alone. Later calls find the
    // old stand by its name, so the new one must carry the same name.
    Destroy(previous);
    Destroy(TheManager.carPartsSimple);
  }
  MeshBuilder plinth;
  plinth.SetColor(palette::kSlate).Cylinder({}, kStandRadius, 0.12f, 40);
  GameObject& stand = GameObject::Create(kStandName);
  stand.transform().SetPosition(kStand);
  stand.Add<MeshRenderer>(plinth.Build(), MakeMaterial(Shading::kLit));
  for (const Vec3& corner : kConeCorners) {
    stand.AddChild("Cone", corner).Add<world::InstantiatorAwake>().model = "Props/Cone";
  }
  // Raised by the height of the plinth, so the car is placed on its top and not inside it.
  GameObject& place = stand.AddChild("carPosition", kUp * 0.12f);
  stand.Add<garage::PerformanceManager>().carPosition = place;
}

// Returns the group inside the canvas, so callers switch the board on and off while the canvas
// itself stays active.
GameObject& BuildMapBoard() {
  Canvas& canvas = Canvas::Create("MapBoard", kMapOrder);
  RectTransform& board = Group(canvas, "mapBoard");
  // The map is drawn for 16:9 and enlarged on taller screens; wider ones see the shade beside it.
  Picture(board, "shade", Inside(), Sprite::Box().Colored(kNight)).blocksTouches = true;
  Picture(board, "mapBackground", Around(kCenter, {}, kMapSize),
          Sprite::Box().Graded(kPanel, kNight))
      .gameObject()
      .Add<world::ScalerBG>();
  RectTransform& map = Group(board, "map", Around(kCenter, {}, kMapSize));
  AddGrid(map);
  for (const Kind& kind : kMapped) {
    for (int number = 0; number < kind.numbers; ++number) {
      const Ref<GameObject> starter =
          Resources::LoadModel(fmt::format("Events/EventStarters/0/{}/{}", kind.type, number));
      // The event data is on the starter's first child, while the position comes from the starter
      // itself. Both are read straight away, so each number below kind.numbers needs a model built
      // like that.
      const Ref<world::EventProperties> event = starter->Child(0)->Get<world::EventProperties>();
      AddCursor(map, *event, fmt::format("{} {}", kind.title, number + 1),
                starter->transform().Position());
    }
  }
  BuildInfo(map);
  Heading(board, "title", "CHALLENGE MAP", "map", At(kTopLeft, {kMargin, -kMargin}, {560, 84}));
  TextButton(board, "CloseMap", "DONE", "check", At(kTopRight, {-kMargin, -kMargin}, kButtonSize),
             Style::kPrimary, [board = Ref<GameObject>(board.gameObject())] { Hide(board); })
      .BindKeys({"Escape"});
  board.SetActive(false);
  return board.gameObject();
}

// The time scale is not touched here: the STOP TIME tool sets it to 0 before it shows this root.
// The shade takes the touches, to keep presses from what lies below.
GameObject& BuildTimeStop() {
  RectTransform& root = Group(Canvas::Create("TimeStop", kMapOrder), "timeStop");
  Picture(root, "shade", Inside(), Sprite::Box().Colored(kNight.WithAlpha(0.5f))).blocksTouches =
      true;
  Image& card = Panel(root, "card", Around(kCenter, {}, {620, 260}));
  Label(card, "caption", "TIME STANDS STILL", TopRow(30, 70, 20), kHeading.Sized(52));
  Image& face = ButtonFace(card, "DisableObjectButton", "GO ON", "play",
                           At(kBottom, {0, 30}, kButtonSize), Style::kPrimary);
  world::DisableObjectButton& button = face.gameObject().Add<world::DisableObjectButton>();
  button.objectToDisable = root.gameObject();
  button.onClick = PlayClick;
  root.SetActive(false);
  return root.gameObject();
}

// The two scripts run side by side: the title takes 1.2 seconds to come in, while the hint has 8
// seconds to fade, which leaves time to read it.
void AddGreeting(Graphic& title, Canvas& canvas) {
  constexpr float kTitleSeconds = 1.2f;
  constexpr float kHintSeconds = 8;
  auto& fadeIn = title.gameObject().Add<world::AlphaFaderClose>();
  fadeIn.widget = title;
  fadeIn.duration = kTitleSeconds;
  Text& hint = Label(canvas, "hint", "SPACE DROPS THE BODIES    C CHANGES THE VIEW",
                     At(kTop, {0, -ui::kMargin - 100}, {900, 44}), kSmall.Colored(kWhite));
  auto& fadeOut = hint.gameObject().Add<world::StartAlphaFaderUpdate>();
  fadeOut.widget = hint;
  fadeOut.duration = kHintSeconds;
}

}  // namespace content
