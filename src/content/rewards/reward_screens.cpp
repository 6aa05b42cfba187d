/*
 * Sets up a small studio whose camera draws into a texture, then builds the car suggestion, quest
 * and gift screens around that texture. The rig has to come first, because each screen builder
 * takes its picture. There is one rig for all of them, so every screen that is showing the picture
 * shows the same car from the same angle. The parts of the rig are handed over through
 * gpm.preview, and the screens share one canvas.
 */
#include "content/rewards/reward_screens.h"

#include "content/drive/layers.h"
#include "content/shapes/mesh_builder.h"
#include "content/shapes/palette.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "rewards/suggest_car_ctrl.h"
#include "world/game_play_manager.h"
#include "world/menu_controller.h"
#include "world/small/object_helpers.h"

namespace content {
namespace {

using namespace ui;

constexpr int kRewardOrder = 40;
constexpr int kPreviewPixels = 640;
constexpr Vec3 kRigPlace{0, 1500, 0};  // Far above anything that can be hit.
constexpr float kTurnRate = 40;        // Degrees a second.

GameObject& BuildTurntable(GameObject& rig) {
  MeshBuilder builder;
  // The disc is 0.12 thick and starts at -0.14, so its top is at -0.02, just under the level of
  // carSuggestTrans, and does not cut into what stands there.
  builder.SetColor(palette::kCharcoal).Cylinder({0, -0.14f, 0}, 2.75f, 0.12f, 40);
  builder.SetColor(palette::kOrange).Torus({0, -0.05f, 0}, 2.75f, 0.035f, 40);
  GameObject& turntable = rig.AddChild("objQuad");
  turntable.Add<MeshRenderer>(builder.Build(), MakeMaterial(Shading::kLit));
  return turntable;
}

/// Returns the picture of its camera.
TexturePtr BuildPreviewRig(rewards::PreviewRig& preview) {
  GameObject& rig = GameObject::Create("PreviewRig");
  rig.layer = kPreviewLayer;
  rig.transform().SetPosition(kRigPlace);
  preview.carSuggestTrans = rig.AddChild("carSuggestTrans").transform();
  preview.objQuad = BuildTurntable(rig);

  GameObject& pivot = rig.AddChild("trsCamCarUI");
  preview.trsCamCarUI = pivot.transform();
  preview.rotateCamCarUI = pivot.Add<world::RotateObject>();
  preview.rotateCamCarUI->rot_speed_y = kTurnRate;
  preview.rotateCamCarUI->local = true;
  // The turning and the camera both start switched off, so nothing is drawn into the texture until
  // they are switched on through `preview`.
  preview.rotateCamCarUI->SetEnabled(false);

  // The camera hangs from the pivot and looks back at it, so turning the pivot takes the camera
  // round the car while the car stands still. At 40 degrees a second, a full turn takes 9 seconds.
  // The key light is a child of the camera and travels along, so it falls from the same side of
  // the picture all the way round.
  GameObject& eye = pivot.AddChild("camCarUI", {0, 2.9f, 10.5f}, Euler(14, 180, 0));
  Environment& studio = eye.Add<Environment>();
  studio.sun = eye.AddChild("KeyLight", {}, Euler(30, 25, 0)).Add<Light>();
  studio.reflection = CubeMap::Studio();
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = 30;
  camera.farClip = 30;
  // Turns the layer's index into a mask with one bit set. Only objects on kPreviewLayer are drawn,
  // so a car put on the turntable has to be moved to that layer to be seen.
  camera.cullingMask = LayerBits{1} << kPreviewLayer;
  camera.atmosphere = false;
  camera.environment = studio;
  // Keeps the picture see-through around the car, so that the panels and rays behind it show.
  camera.backgroundColor = kClear;
  camera.targetTexture = MakeRenderTarget(kPreviewPixels, kPreviewPixels);
  eye.SetActive(false);
  preview.camCarUI = camera;
  return camera.targetTexture;
}

void BuildSuggestion(world::GamePlayManager& gpm, world::MenuController& mc, Node canvas,
                     const TexturePtr& preview) {
  using rewards::SuggestCarCtrl;
  const PopUpParts popUp = PopUp(canvas, "SuggestCar", "YOU CAN AFFORD THIS!", "car", {960, 820});
  SuggestCarCtrl& suggestion = popUp.root.gameObject().Add<SuggestCarCtrl>();
  // The link goes both ways: the pop-up needs the controller, and the controller finds the pop-up
  // through suggestCarCtrl.
  suggestion.menuCtrl = mc;
  suggestion.gpm = gpm;
  suggestion.anim = OpenClose(popUp.root, Entrance::kFade);
  mc.suggestCarCtrl = suggestion;

  Rays(popUp.body, Around(kCenter, {0, 70}, {560, 560}));
  Picture(popUp.body, "Preview", Around(kCenter, {0, 70}, {760, 760}), Sprite::Picture(preview));
  TextButton(popUp.body, "No", "NOT NOW", "close", At(kBottomLeft, {}, kButtonSize),
             Style::kSecondary, Call(suggestion, &SuggestCarCtrl::No))
      .BindKeys({"Escape"});
  TextButton(popUp.body, "BuyNow", "BUY NOW", "cart", At(kBottomRight, {}, kButtonSize),
             Style::kPrimary, Call(suggestion, &SuggestCarCtrl::BuyNow));
}

}  // namespace

AnimDash& PrizeFlash(Node parent) {
  AnimDash& dash = Reveal(parent, "PrizeFlash");
  dash.delayFinish = 0.3f;
  Picture(dash, "Band", Around(kCenter, {0, 60}, {2600, 300}),
          Sprite::Box().Colored(kGold.WithAlpha(0.45f)).Soft(120));
  return dash;
}

void BuildRewardScreens(world::GamePlayManager& gpm, world::MenuController& mc) {
  const TexturePtr preview = BuildPreviewRig(gpm.preview);
  Canvas& canvas = Canvas::Create("Rewards", kRewardOrder);
  BuildSuggestion(gpm, mc, canvas, preview);
  BuildQuestScreens(mc, canvas, preview);
  BuildGiftScreens(mc, canvas, preview);
}

}  // namespace content
