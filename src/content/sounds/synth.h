// The pieces that every sound is made from: waves, envelopes and a filter.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/prelude.h"
#include "platform/audio/audio_clip.h"

namespace content::synth {

using Samples = std::vector<float>;

inline constexpr float kRate = AudioClip::kSampleRate;

inline int FramesIn(float seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}
/// Hertz of a MIDI note number: 69 is the A at 440.
inline float NoteHz(float note) {
  return 440 * std::exp2((note - 69) / 12);
}

/// `cycles` without its whole turns.
inline float Turn(float cycles) {
  const float part = cycles - static_cast<float>(static_cast<int>(cycles));
  return part < 0 ? part + 1 : part;
}

/// Two parabolas, within 0.1 % of the real thing and several times as quick.
inline float Sine(float cycles) {
  const float x = 1 - 2 * Turn(cycles);
  const float rough = 4 * x * (1 - std::abs(x));
  return rough * (0.775f + 0.225f * std::abs(rough));
}

/// A sawtooth whose jump is rounded over a sample each side, against aliasing. `phase` is in 0..1
/// and moves by `step` a sample.
inline float Saw(float phase, float step) {
  const float nearness = std::max(0.0f, 1 - std::min(phase, 1 - phase) / step);
  return 2 * phase - 1 + std::copysign(nearness * nearness, 0.5f - phase);
}

/// Silent before time 0, then 1 within a millisecond, then falling to a third every `seconds`.
inline float Hit(float t, float seconds) {
  return t <= 0 ? 0 : std::min(t * 1000, 1.0f) * std::exp(-t / seconds);
}

/// Up from silence at `from`, and back down to it at `to`.
inline float Swell(float t, float from, float to) {
  return Sine(InverseLerp(from, to, t) / 2);
}

/// A resonant two-pole filter that stays stable while its frequency moves.
class Filter {
 public:
  struct Bands {
    float low;
    float band;  ///< Of unit gain at the centre.
    float high;
  };

  Bands Run(float input, float hertz, float q = 0.7f) {
    // The first terms of a tangent: near enough below a quarter of the sample rate.
    const float angle = hertz * (kPi / kRate);
    const float g = angle * (1 + angle * angle / 3);
    const float damping = 1 / q;
    const float high = (input - (damping + g) * first_ - second_) * (1 / (1 + g * (g + damping)));
    const float band = g * high + first_;
    const float low = g * band + second_;
    first_ = g * high + band;
    second_ = g * band + low;
    return {low, band * damping, high};
  }

 private:
  float first_ = 0;
  float second_ = 0;
};

/// Scales the samples so that the largest is `peak`.
inline void Normalise(Samples& samples, float peak) {
  float largest = 1e-9f;
  for (const float sample : samples) {
    largest = std::max(largest, std::abs(sample));
  }
  const float gain = peak / largest;
  for (float& sample : samples) {
    sample *= gain;
  }
}

}  // namespace content::synth
