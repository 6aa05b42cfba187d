/*
 * Assembles the screens and sounds of the drive and leaves references to them in the
 * MenuController. BuildHud has to run before the notices, the guide and the service screens, since
 * it sets the `gamePlayParent` that they are given as their hud. KeepUiParts comes last because it
 * copies references that the hud and the pause screen have filled in by then.
 */
#include "content/drive/drive_screens.h"

#include "content/sounds/clips.h"
#include "content/ui/poster.h"
#include "platform/audio/audio_source.h"
#include "world/hud/game_play_parent_ctrl.h"
#include "world/menu_controller.h"
#include "world/pause/pause_parent_ctrl.h"
#include "world/small/holders.h"

namespace content {
namespace {

using namespace ui;
using world::MenuController;

// A canvas of higher order lies over the lower ones: the pause screen covers the guide and the
// service screens, and the covers lie over everything built here.
constexpr int kGuideOrder = 10;
constexpr int kServiceOrder = 20;
constexpr int kPauseOrder = 50;
constexpr int kNoCashOrder = 60;
constexpr int kCoverOrder = 70;

// Gives the source a child object of its own. It is silent until told to play, and sounds the same
// wherever the camera is.
AudioSource& AddSource(MenuController& mc, const char* name) {
  auto& source = mc.gameObject().AddChild(name).Add<AudioSource>();
  source.playOnAwake = false;
  source.spatial = false;
  return source;
}

void BuildSounds(MenuController& mc) {
  mc.musicBGSource = AddSource(mc, "Music");
  mc.musicBGSource->loop = true;
  mc.effectAudioSource = AddSource(mc, "Effects");
  mc.clickAudioSource = AddSource(mc, "Clicks");
  // Effects and clicks without the music, so that whatever goes through this list leaves the music
  // alone.
  mc.soundFxSource = {mc.effectAudioSource, mc.clickAudioSource};
  mc.rimSparkleAudio = Clip(clips::kRimSparkle);
  mc.tireWear.tireBlowClip = Clip(clips::kTireBlow);
  mc.scoring.smallCrashClip = Clip(clips::kSmallCrash);
  mc.pickups.cashClip = Clip(clips::kCash);
  mc.pickups.diamondClip = Clip(clips::kDiamond);
}

/// Black that lets touches through, so that a pedal stays held under it.
FadeTweener& Shade(Node panel, const char* name, float from, float to, float seconds) {
  CanvasGroup& shade = Fader(panel, name, from);
  shade.blocksRaycasts = false;
  return FadeOnCue(shade, from, to, seconds);
}

void BuildFaders(MenuController& mc, Node canvas) {
  RectTransform& panel = Group(canvas, "faderpanel");
  mc.faderpanel = panel.gameObject();

  FadeTweener& opening = Shade(panel, "faderstart", 1, 0, 0.6f);
  opening.onFinished = Call(mc, &MenuController::DestroyFader);
  // Runs at once, from black to clear in 0.6 seconds, while the other two fades wait for their
  // cue.
  opening.SetEnabled(true);
  mc.faderstart = opening.gameObject();

  mc.sceneLoadFade = Shade(panel, "sceneLoadFade", 0, 1, 0.3f).gameObject();
  // Black by the time a restart zone has moved the car, and then lifted again.
  FadeTweener& restart = Shade(panel, "faderEvent", 0, 1, 0.9f);
  // Follows the 0.9 seconds of darkening: 0.2 of waiting, then 0.5 of clearing, so the panel is
  // released after about 1.6. `faderEvent` is read when this runs, so it may be set below.
  restart.onFinished = [&mc] {
    UiTweens::Fade(Alpha(mc.faderEvent), 0, 0.5f)
        .SetDelay(0.2f)
        .Real()
        .OnComplete(Call(mc, &MenuController::DisableFaderPanel));
  };
  mc.faderEvent = restart.gameObject();
  // Works on the stored references, so it must follow both assignments.
  Hide(mc.sceneLoadFade, mc.faderEvent);
}

void BuildLoadingOverlay(MenuController& mc, Node canvas) {
  Image& cover = Blocker(canvas, "loadEventCtrl", kNight);
  Poster(cover);
  Blink(Label(cover, "Loading", "LOADING", BottomRow(70, 90), kHeading.Shadowed()));
  mc.loadEventCtrl = cover.gameObject().Add<world::LoadEventCtrl>();
  // Hidden once its parts are in place; `loadEventCtrl` still refers to it.
  cover.SetActive(false);
}

/// Notes where the drive's screens keep their parts, for whoever edits the scene. The world has no
/// shop to enter.
void KeepUiParts(MenuController& mc, GameObject& root) {
  auto& keeper = root.Add<world::UIRootPartKeeper>();
  keeper.gamePlayParent = mc.gamePlayParent->gameObject();
  keeper.pauseParent = mc.pause.pauseParent->gameObject();
  keeper.controllerArrows = mc.controls.controllerArrows;
  keeper.controllerSteering = mc.controls.controllerSteering;
  keeper.controllerAccelerometer = mc.controls.controllerAccelerometer;
}

}  // namespace

void BuildDriveScreens(MenuController& mc) {
  BuildSounds(mc);
  Canvas& root = Canvas::Create("Hud");
  BuildHud(mc, root);
  const Node hud = mc.gamePlayParent;
  BuildNotices(mc, hud);
  BuildGuide(mc, hud, Canvas::Create("Guide", kGuideOrder));
  Canvas& service = Canvas::Create("Service", kServiceOrder);
  BuildPrompts(mc, service);
  BuildServiceScreens(mc, hud, service);
  BuildPauseScreen(mc, Canvas::Create("Pause", kPauseOrder));
  BuildNotEnoughCash(mc, Canvas::Create("NoCash", kNoCashOrder));
  Canvas& covers = Canvas::Create("Covers", kCoverOrder);
  // The faders go on the canvas first, so that the loading screen lies over them.
  BuildFaders(mc, covers);
  BuildLoadingOverlay(mc, covers);
  KeepUiParts(mc, root.gameObject());
}

}  // namespace content
