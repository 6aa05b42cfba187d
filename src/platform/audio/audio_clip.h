// A sound in memory. Its samples are made when a device first needs them, so loading a clip, and
// playing it without a device, cost nothing.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/asset.h"

namespace platform {

class AudioClip : public Asset {
 public:
  static constexpr int kSampleRate = 32000;

  /// Fills silent samples with values in -1..1; two channels alternate left and right.
  using Synthesiser = std::function<void(std::vector<float>& samples)>;

  /// Only a clip of one channel can be placed in the world.
  AudioClip(float seconds, int channels, Synthesiser synthesise);

  /// Seconds, at a pitch of 1.
  float Length() const { return static_cast<float>(frames_) / kSampleRate; }
  int Channels() const { return channels_; }
  /// Makes the samples anew; they are not kept.
  std::vector<float> Synthesise() const;

 private:
  int frames_;
  int channels_;
  Synthesiser synthesise_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace platform
