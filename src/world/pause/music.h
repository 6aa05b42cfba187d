// The music of the drive, and a plain looping player.
#pragma once

#include "world/prelude.h"

namespace world {

class MusicIngameCtrl : public Component {
 public:
  Ref<AudioSource> aud;
  std::vector<AudioClipPtr> audClip;  ///< At least one; each is labelled by its name.
  Ref<Image> imageMute;
  std::array<Sprite, 2> spr;  ///< Muted, and sounding.
  Ref<Text> txtNameSound;
  int numOfSound = 0;

  void NextSound();
  /// Between silence and full volume, whatever the slider had set.
  void Mute();

  void Start() override;

 private:
  void PlayTrack(int index);
  void ShowMute();
};

/// Plays `intro`, if there is one, and then `loop` for ever, on its object's audio source.
class MusicPlayer : public Component {
 public:
  AudioClipPtr intro;
  AudioClipPtr loop;

  void Start() override;

 private:
  void playLoop();
};

}  // namespace world
