// Keeps the time of every playing clip, and tells the sound device, if there is one, what to play.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/system.h"

namespace platform {

class Mixer : public System {
 public:
  std::vector<Ref<AudioListener>> listeners;  ///< The enabled ones, oldest first.
  std::vector<Ref<AudioReverbZone>> zones;

  void SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

  void Start(AudioSource& source, AudioClipPtr clip, float volumeScale, bool oneShot);
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

  void EndFrame() override;
  void OnSuspend(bool suspended) override;

 private:
  struct Voice {
    std::uint64_t id = 0;
    Ref<AudioSource> source;
    AudioClipPtr clip;
    float volumeScale = 1;
    bool oneShot = false;
    float played = 0;  ///< Seconds of the clip.

    bool Loops() const { return !oneShot && source->loop; }
    bool Ended() const;
  };

  bool Paused() const { return suspended_ || AudioListener::pause; }
  float EchoAt(Vec3 position) const;
  Sounding Hear(const Voice& voice) const;

  std::vector<Voice> voices_;
  std::unique_ptr<AudioOutput> output_;
  std::uint64_t lastId_ = 0;
  bool suspended_ = false;
};

}  // namespace platform
