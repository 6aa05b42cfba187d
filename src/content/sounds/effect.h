// A sound effect is a formula that is asked for one sample after another.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "content/sounds/synth.h"

namespace content::synth {

/// What a formula works with. Each filter and oscillator call has state of its own, found by the
/// order of the calls: make the same calls for every sample.
class Patch {
 public:
  float t = 0;      ///< Seconds since the start.
  float noise = 0;  ///< White, in -1..1.

  void Begin(float seconds, float white) {
    t = seconds;
    noise = white;
    filtersUsed_ = 0;
    phasesUsed_ = 0;
  }

  float Low(float input, float hertz, float q = 0.7f) { return Next().Run(input, hertz, q).low; }
  float Band(float input, float hertz, float q) { return Next().Run(input, hertz, q).band; }
  float High(float input, float hertz) { return Next().Run(input, hertz).high; }

  /// The phase of an oscillator whose pitch may glide; not for loops.
  float Phase(float hertz) {
    float& phase = phases_.at(phasesUsed_++);
    phase = Turn(phase + hertz / kRate);
    return phase;
  }
  float Tone(float hertz) { return Sine(Phase(hertz)); }
  float Buzz(float hertz) { return Saw(Phase(hertz), hertz / kRate); }

 private:
  Filter& Next() { return filters_.at(filtersUsed_++); }

  std::array<Filter, 8> filters_;
  std::array<float, 4> phases_{};
  int filtersUsed_ = 0;
  int phasesUsed_ = 0;
};

using Formula = std::function<float(Patch&)>;

/// Seconds. A loop's formula may use `t` only at multiples of half a hertz, so that it meets
/// itself.
inline constexpr float kLoopSeconds = 2;

/// Fills `samples` with a sound that begins and ends in silence.
void RenderShot(const Formula& formula, float peak, Samples& samples);

// Register clips. `peak` sets how loud each is beside the others.
void AddShot(std::string_view path, float seconds, float peak, Formula formula);
void AddLoop(std::string_view path, float peak, Formula formula);
/// The path of one clip in a folder of variants.
inline std::string Variant(std::string_view folder, int number) {
  return std::string(folder) + std::to_string(number);
}

/// A struck bell of that MIDI note, beginning at time 0.
float Bell(float t, float note, float seconds);

void AddCarSounds();
void AddCueSounds();

}  // namespace content::synth
