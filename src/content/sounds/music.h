// The music: short scores, and the band that plays them as seamless loops.
#pragma once

#include <array>
#include <string_view>

#include "content/sounds/synth.h"

namespace content::synth {

struct Instrument {
  enum class Wave { kSaw, kSquare, kKeys };

  Wave wave = Wave::kSaw;
  float detune = 0;       ///< A second oscillator lies this share of the pitch higher.
  float brightness = 6;   ///< The filter's frequency as a note starts, in multiples of its pitch...
  float mellow = 3;       ///< ...and where that settles.
  float attack = 0.004f;  ///< Seconds.
  float decay = 0.2f;     ///< Seconds in which level and filter go most of the way to settling.
  float sustain = 0.6f;   ///< The level that a held note settles at.
  float release = 0.05f;  ///< Seconds.
  float vibrato = 0;      ///< A share of the pitch, on held notes.
  float gain = 1;
};

/// A bar is written as sixteen characters, one for each sixteenth: "1" to "7" are the degrees of
/// the scale and "a" to "g" the same an octave up; "-" holds a note and "." is a rest. In rhythms
/// "x" is a stroke, and "o" a soft one, or an open hi-hat.
struct Score {
  using Bar = std::string_view;
  using Scale = std::array<int, 7>;
  static constexpr int kPhraseBars = 8;

  std::string_view path;
  float bpm = 120;
  float swing = 0;  ///< How late every second sixteenth is, as a share of one.
  int key = 69;     ///< The MIDI note of the melody's first degree.
  Scale scale;
  std::string_view chords;  ///< The degree that each bar's chord stands on.
  int chordNotes = 3;

  Bar kick;
  Bar snare;
  Bar hat;
  Bar bassLine;  ///< In degrees above the chord's root, like the arpeggio.
  Bar chordRhythm;
  Bar arpeggio;
  std::array<Bar, kPhraseBars> melody;

  Instrument bass;
  Instrument chord;
  Instrument lead;
};

/// The phrase is played twice: with the tune, then with a break in which the arpeggio takes over
/// until the tune's second half returns.
float SecondsOf(const Score& score);
/// Fills stereo samples of that length.
void Perform(const Score& score, Samples& samples);

void AddMusic();

}  // namespace content::synth
