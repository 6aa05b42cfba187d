/*
 * Turns the car's gravity off and on at the zone's edges, with an overlay fade and a sound for
 * each change. Announce does what both directions share, and entering then queues the looping
 * sound.
 */
#include "world/triggers/no_gravity.h"

#include "world/menu_controller.h"
#include "world/player.h"

namespace world {
namespace {

constexpr float kOverlayAlpha = 0.5f;
constexpr float kLeadInSeconds = 0.87f;  // The length of the sound that leads into the loop.

}  // namespace

void NoGravity::EnterNoGravityZone() {
  Announce(true, gravityLoopUp, "Audios/GravityLoopUp");
  // Queued after Announce, which stops the earlier task and would otherwise stop this one as well.
  gravityCo = mc.CallAfter(kLeadInSeconds, [this] {
    if (!gravitySoundObject) {
      gravitySoundObject = Instantiate("Misc/GravitySound");
    }
    Show(gravitySoundObject);
  });
}

void NoGravity::ExitNoGravityZone() {
  // An exit without an entry before it plays nothing.
  if (inside_) {
    Announce(false, gravityDownClip, "Audios/GravityDown");
    Hide(gravitySoundObject);
  }
}

void NoGravity::Announce(bool floating, AudioClipPtr& clip, const char* clipPath) {
  inside_ = floating;
  Car().rigid->useGravity = !floating;
  // Leaving within the 0.87 seconds cancels the loop before it can start outside the zone.
  gravityCo.Stop();
  Show(gravityEffect);
  FadeTweener& fade = *gravityEffect->Get<FadeTweener>();
  fade.from = floating ? 0 : kOverlayAlpha;
  fade.to = floating ? kOverlayAlpha : 0;
  TheManager.AlphaTweener(gravityEffect);
  if (!clip) {
    clip = Resources::Load<AudioClip>(clipPath);
  }
  mc.effectAudioSource->PlayOneShot(clip);
}

}  // namespace world
