// Something that makes sound. Playing runs on real time, with or without a sound device, and ends
// when the source is disabled or its object hidden.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace platform {

class AudioSource : public Component {
 public:
  AudioClipPtr clip;  ///< Setting another clip stops the one that is playing.
  float volume = 1;   ///< 0..1.
  float pitch = 1;    ///< The rate of play: 2 is an octave up.
  bool loop = false;
  bool playOnAwake = false;  ///< Plays each time the source becomes enabled and active.

  /// Heard from this object's place in the world; otherwise alike in both ears.
  bool spatial = false;
  float minDistance = 8;    ///< Metres within which a spatial sound is at full volume.
  float maxDistance = 150;  ///< Metres beyond which it is silent.

  /// Plays `clip` from its start.
  void Play();
  /// Plays `shot` once, over whatever else is playing, at this share of `volume`.
  void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
  /// Ends the clip and the one-shots.
  void Stop();
  /// The clip or a one-shot is still sounding.
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
};

}  // namespace platform
