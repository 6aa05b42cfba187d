/*
 * Builds and registers the two screens shown while the game waits. Both start from the same poster
 * canvas, with its own camera and audio listener, and both get a progress bar that starts empty.
 * The builders lay out the widgets and hand them to Splash or SceneLoaderManager. The splash also
 * builds the run-wide services.
 */
#include "content/scenes/waiting_scenes.h"

#include <array>

#include "content/ads/native_panel.h"
#include "content/scenes/services.h"
#include "content/ui/kit.h"
#include "content/ui/poster.h"
#include "core/flow/scene_loader_manager.h"
#include "core/flow/splash.h"
#include "platform/audio/audio_listener.h"
#include "platform/render/camera.h"

namespace content {
namespace {

constexpr int kSplashIndex = 0;
constexpr int kLoaderIndex = 2;

constexpr std::array kTips{
    "Up or W for gas, Down or S to brake, Left and Right to steer.",
    "Pull the handbrake with Space to start a drift. Long drifts pay cash.",
    "A tank lasts five kilometres. Fill up before the gauge turns red.",
    "On your roof? Press R to put the car back on its wheels.",
    "Fit nitro in the garage, then press Left Shift to fire it.",
    "Some diamonds can only be reached with a jump.",
    "Finish the day's quests to win a car.",
    "Press C for the view from the hood, and L for the head lights.",
};

Canvas& PosterScreen(std::string name) {
  GameObject& eye = GameObject::Create("Camera");
  eye.Add<Camera>().atmosphere = false;
  eye.Add<AudioListener>();
  Canvas& canvas = Canvas::Create(std::move(name));
  ui::Poster(canvas);
  return canvas;
}

Image& ProgressBar(Canvas& canvas, std::string name) {
  Image& bar = ui::Bar(canvas, std::move(name), ui::At(ui::kBottom, {0, 130}, {1100, 24}));
  bar.SetFillAmount(0);
  return bar;
}

void BuildSplash() {
  // The default launch mode leaves it to the ads to end the splash. The services may be built once
  // a run, so this scene must be entered only once too.
  BuildServices();
  Canvas& canvas = PosterScreen("Splash");
  ui::Logo(canvas, ui::At(ui::kTop, {0, -90}, ui::kLogoSize));
  ui::Blink(ui::Label(canvas, "status", "WARMING UP", ui::BottomRow(70, 40), ui::kSmall.Sized(30)),
            0.8f);
  auto& splash = canvas.gameObject().Add<Splash>();
  splash.fillImage = ProgressBar(canvas, "fillImage");
  splash.native =
      NativePanel(canvas, ui::At(ui::kBottomRight, {-ui::kMargin, 190}, kNativePanelSize));
}

void BuildLoader() {
  Canvas& canvas = PosterScreen("Loading");
  ui::Logo(canvas, ui::At(ui::kTop, {0, -130}, ui::kLogoSize * 0.7f));
  // The frame number seeds the pick, so the tip depends on the frame at which the screen is built.
  Rng rng(static_cast<std::uint64_t>(Time::Frame()));
  Text& tip = ui::Label(canvas, "tip", rng.Pick(kTips), ui::BottomRow(58, 48, ui::kMargin),
                        ui::kBody.Sized(36));
  tip.icon = "lightbulb";
  tip.iconColor = ui::kGold;

  auto& loader = canvas.gameObject().Add<SceneLoaderManager>();
  // The bar must exist first, as the track below is found through it.
  loader.loadingBar = ProgressBar(canvas, "loadingBar");
  // The markers and the percentage hang from the track rather than the canvas, so the mid-left and
  // mid-right anchors land on the ends of the track itself.
  const Ref<Transform> track = loader.loadingBar->transform().Parent();
  loader.startPos = ui::Group(track, "startPos", ui::Around(ui::kMidLeft, {}, {}));
  loader.endPos = ui::Group(track, "endPos", ui::Around(ui::kMidRight, {}, {}));
  loader.loadingText =
      ui::Label(track, "loadingText", "0%", ui::Around(ui::kTopLeft, {0, 32}, {160, 48}),
                ui::kCaption.Sized(44));
}

}  // namespace

void RegisterWaitingScenes() {
  Scenes::Add("Splash", kSplashIndex, BuildSplash);
  Scenes::Add(SceneLoaderManager::kSceneName, kLoaderIndex, BuildLoader);
}

}  // namespace content
