/*
 * Builds a scene of falling crates and balls on a chequered floor with a ramp, and the screen that
 * controls them. One paint material links the parts: the balls wear it and the paint shop edits
 * it. One button drops a fresh pile and another opens the paint shop. The pile and the paint
 * therefore have to exist before the screen, whose callbacks hold on to both.
 */
#include "content/scenes/workbench.h"

#include "content/kits/workbench_boards.h"
#include "content/kits/workbench_extras.h"
#include "content/shapes/mesh_builder.h"
#include "content/shapes/palette.h"
#include "content/ui/boss.h"
#include "content/ui/kit.h"
#include "kits/scripts/developer_tools.h"
#include "platform/audio/audio_listener.h"
#include "platform/outdoors/sky.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/color_picker.h"

namespace content {
namespace {

constexpr int kBodies = 24;
constexpr float kLawnSize = 1200;

void BuildGround() {
  MeshBuilder b;
  // The lawn lies 5 cm below the tiles, since two surfaces at the same height would flicker
  // through each other.
  b.SetColor(palette::kGrass).Floor({0, -0.05f, 0}, Vec2(kLawnSize));
  for (int x = -5; x <= 5; ++x) {
    for (int z = -5; z <= 5; ++z) {
      // For a negative odd sum the remainder is -1, not 1, so the test against 0 keeps the pattern
      // regular across the origin.
      b.SetColor((x + z) % 2 == 0 ? palette::kChalk : palette::kSilver);
      b.Floor(Vec3(x, 0, z) * 2.0f, Vec2(2));
    }
  }
  GameObject& ground = GameObject::Create("Ground");
  ground.Add<MeshRenderer>(b.Build(), MakeMaterial(Shading::kLit)).castShadows = false;
  // The box is 4 thick and centred at y -2, which puts its top at y 0, level with the tiles.
  ground.Add<BoxCollider>(Vec3(kLawnSize, 4, kLawnSize), Vec3(0, -2, 0));

  // The earlier Build() left the builder empty, so this mesh holds the wedge alone. It serves both
  // the renderer and the collider.
  const MeshPtr wedge = b.SetColor(palette::kSlate).Wedge({}, {4, 1.6f, 5}).Build();
  GameObject& ramp = ground.AddChild("Ramp", {2.5f, 0, 2}, Euler(0, 50, 0));
  ramp.Add<MeshRenderer>(wedge, MakeMaterial(Shading::kLit));
  ramp.Add<MeshCollider>(wedge, true);
}

/// Crates and balls by turns, replacing any that `pile` holds.
void DropBodies(GameObject& pile, const MaterialPtr& ballPaint) {
  // The drop button also calls this, long after the scene was built, so the function opens a scope
  // of its own.
  const BuildScope scope;
  for (const Transform* old : pile.transform().Children()) {
    Destroy(Ref<GameObject>(old->gameObject()));
  }
  const MeshPtr crate = MeshBuilder().BevelBox({}, Vec3(1), 0.06f).Build();
  const MeshPtr ball = MeshBuilder().Sphere({}, 0.5f, 20).Build();
  Rng& rng = Random();
  for (int i = 0; i < kBodies; ++i) {
    // Each body starts 0.6 above the one before, from 3 for the first to 16.8 for the 24th, so
    // they come down as a stream.
    const Vec3 position{rng.Range(-3, 3), 3 + 0.6f * static_cast<float>(i), rng.Range(-2, 3)};
    GameObject& body =
        pile.AddChild("Body", position, Euler(rng.Range(0, 90), rng.Range(0, 90), 0));
    body.tag = "prop";
    if (i % 2 == 0) {
      body.Add<MeshRenderer>(crate, MakeMaterial(Shading::kLit, rng.Pick(palette::kCarColors)));
      body.Add<BoxCollider>();
    } else {
      // The balls share one material, so a change in the paint shop shows on all of them; each
      // crate gets its own in a random colour.
      body.Add<MeshRenderer>(ball, ballPaint);
      body.Add<SphereCollider>();
    }
    body.Add<Rigidbody>(10).angularDrag = 1.5f;
  }
}

void AddPaintControls(ui::Node body, const MaterialPtr& paint) {
  auto& square = ui::Group(body, "square", ui::At(ui::kTopLeft, {0, -20}, {300, 260}))
                     .gameObject()
                     .Add<ColorSquare>();
  // The hue bar spans 357 to 783 and the slider over it 340 to 800, so the slider sticks out by 17
  // at each end.
  ui::Group(body, "hues", ui::At(ui::kTopLeft, {357, -70}, {426, 18})).gameObject().Add<HueBar>();
  const auto caption = [body](const char* text, float down) {
    ui::Label(body, "caption", text, ui::At(ui::kTopLeft, {357, -down}, {300, 36}),
              ui::kSmall.Left());
  };
  caption("HUE", 20);
  auto& setter = square.gameObject().Add<kits::testcolorsetter>();
  setter.material = paint;
  // Only the hue is read from the square; saturation and brightness stay at 1. The callback refers
  // to the square, so it must not outlive it.
  setter.picker = [&square] { return HsbColor{square.hue, 1, 1}.ToColor(); };
  ui::TrackSlider(body, "hueSlider", ui::At(ui::kTopLeft, {340, -90}, {460, 64})).onChanged =
      [&square, &setter](float hue) {
        // The picker reads this field, so it has to be stored before SetColor runs.
        square.hue = hue;
        setter.SetColor();
      };
  caption("METALLIC", 190);
  ui::Switch(body, "metallicSwitch", ui::At(ui::kTopLeft, {670, -180}, {116, 56}),
             [paint](bool on) { paint->metallic = on ? 1 : 0; });
}

void BuildScreen(GameObject& pile, const MaterialPtr& paint) {
  Canvas& canvas = Canvas::Create("Workbench");
  Text& title = ui::Heading(canvas, "title", "WORKBENCH", "wrench",
                            ui::At(ui::kTopLeft, {ui::kMargin, -ui::kMargin}, {480, 84}));
  AddGreeting(title, canvas);
  RectTransform& menu =
      ui::Group(canvas, "menu", ui::At(ui::kBottom, {0, ui::kMargin}, {460, 170}));
  ui::TileButton(menu, "DropBodies", "DROP", "cube", ui::At(ui::kMidLeft, {}, {230, 170}),
                 ui::Style::kSecondary,
                 [pile = Ref<GameObject>(pile), paint] { DropBodies(*pile, paint); })
      .BindKeys({"Space"});

  constexpr int kAboveThePauseButton = 20;
  const ui::PopUpParts panel = ui::PopUp(Canvas::Create("PaintShop", kAboveThePauseButton), "panel",
                                         "PAINT SHOP", "palette", {1200, 620});
  const Ref<AnimDash> dash = panel.dash;
  const Ref<RectTransform> root = panel.root;
  ui::TileButton(menu, "OpenPanel", "PAINT", "palette", ui::At(ui::kMidRight, {}, {230, 170}),
                 ui::Style::kPrimary, [root, dash] {
                   root->SetActive(true);
                   dash->OpenAnim();
                 });
  AddPaintControls(panel.body, paint);
  ui::BossPortrait(panel.body, "portrait", ui::At(ui::kTopRight, {0, -20}, Vec2(240)));
  // The panel stays active for kOpenSeconds of real time after CloseAnim, because hiding it at
  // once would cut the closing animation short.
  const auto close = [root, dash] {
    dash->CloseAnim();
    root->CallAfterReal(ui::kOpenSeconds, [root] { root->SetActive(false); });
  };
  ui::TextButton(panel.body, "ClosePanel", "DONE", "check",
                 ui::At(ui::kBottomRight, {}, ui::kButtonSize), ui::Style::kPrimary,
                 ui::OneDeal(root, close))
      .BindKeys({"Escape"});
}

void BuildWorkbench() {
  GameObject::Create("Sky").Add<Sky>().hour = 16;
  GameObject& eye = GameObject::Create("Camera");
  eye.transform().SetPose({0, 5, -13}, Euler(14, 0, 0));
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 45;
  camera.farClip = 400;
  eye.Add<AudioListener>();

  BuildGround();
  GameObject& pile = GameObject::Create("Pile");
  const MaterialPtr paint = MakeMaterial(Shading::kCarPaint, kRed);
  DropBodies(pile, paint);
  BuildScreen(pile, paint);
  BuildWorkbenchExhibits();
  BuildWorkbenchTools(eye, pile);
}

}  // namespace

void RegisterWorkbench() {
  Scenes::Add("Workbench", Scenes::kNoIndex, BuildWorkbench);
}

}  // namespace content
