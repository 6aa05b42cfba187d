/*
 * Steps through the drive's tracks in a ring, keeps the mute icon in step with the volume, and
 * runs an optional intro into an endless loop.
 */
#include "world/pause/music.h"

#include "world/player.h"

namespace world {
namespace {

constexpr int kLabelledTracks = 6;
constexpr float kLoopLeadSeconds = 0.02f;

}  // namespace

void MusicIngameCtrl::Start() {
  ShowMute();
  PlayTrack(0);
}

void MusicIngameCtrl::NextSound() {
  // Wraps at the end of the list: with three clips, track 2 is followed by track 0.
  PlayTrack((numOfSound + 1) % static_cast<int>(audClip.size()));
}

void MusicIngameCtrl::Mute() {
  aud->volume = aud->volume == 0 ? 1 : 0;
  ShowMute();
  // The music slider uses this same key, so it shows the change when next refreshed.
  Prefs::SetFloat(PlayerKey(keys::kAudioVolume), aud->volume);
}

void MusicIngameCtrl::PlayTrack(int index) {
  numOfSound = index;
  aud->clip = audClip.at(index);
  if (index < kLabelledTracks) {
    txtNameSound->text = aud->clip->name;
  }
  if (!aud->IsPlaying()) {
    aud->Play();
  }
}

void MusicIngameCtrl::ShowMute() {
  imageMute->sprite = spr[aud->volume == 0 ? 0 : 1];
}

void MusicPlayer::Start() {
  if (!intro) {
    playLoop();
    return;
  }
  Get<AudioSource>()->PlayOneShot(intro);
  // Starting 0.02 seconds early hides the seam: after a 30 second intro the loop begins at 29.98.
  CallAfter(intro->Length() - kLoopLeadSeconds, [this] { playLoop(); });
}

void MusicPlayer::playLoop() {
  AudioSource& source = *Get<AudioSource>();
  source.clip = loop;
  source.loop = true;
  source.Play();
}

}  // namespace world
