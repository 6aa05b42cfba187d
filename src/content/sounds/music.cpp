/*
 * Renders a score into a seamless stereo loop. Perform hands the sample buffer to a Band, which
 * goes through the bars in order, reads their texts character by character and adds ready-made
 * drum strokes and cached notes to the mix. The sum is then scaled and its peaks rounded.
 * SecondsOf gives the length the buffer must have, since sounds that run past its end are carried
 * on at its start.
 */
#include "content/sounds/music.h"

#include <map>
#include <tuple>

#include "content/sounds/effect.h"

namespace content::synth {
namespace {

constexpr int kSteps = 16;
constexpr int kBars = 2 * Score::kPhraseBars;
// Bar 12 of 16: the tune rests in bars 8 to 11 and comes back with the second half of its phrase.
constexpr int kBreakEnd = Score::kPhraseBars * 3 / 2;
constexpr int kOctave = 12;
constexpr int kDegrees = 7;
/// Music plays at full volume unless the player turns it down, so it leaves room for the car.
constexpr float kPeak = 0.5f;
constexpr Score::Bar kSnareFill = "....x...x.o.xoxx";
constexpr Instrument kPluck{.wave = Instrument::Wave::kSquare,
                            .brightness = 7,
                            .mellow = 1.5f,
                            .decay = 0.07f,
                            .sustain = 0.1f,
                            .gain = 0.16f};

float StepSeconds(const Score& score) {
  return 60 / score.bpm / 4;
}

/// From 0, or -1 for a character that is not a degree.
int DegreeOf(char symbol) {
  // Degrees run on through the octave: '3' gives 2, 'a' gives 7 and 'c' gives 9.
  if (symbol >= '1' && symbol <= '7') {
    return symbol - '1';
  }
  return symbol >= 'a' && symbol <= 'g' ? symbol - 'a' + kDegrees : -1;
}

float Oscillate(Instrument::Wave wave, float phase, float step, float bite) {
  switch (wave) {
    case Instrument::Wave::kSaw:
      return Saw(phase, step);
    case Instrument::Wave::kSquare:
      // Two saws half a turn apart differ by a constant, -1 in the first half turn and 1 in the
      // second, and keep their rounded jumps.
      return 0.7f * (Saw(phase, step) - Saw(Turn(phase + 0.5f), step));
    case Instrument::Wave::kKeys:
      // The sine bends its own phase, by 0.33 of a turn as the note starts and by 0.08 once `bite`
      // has died away, so the tone grows plainer.
      return Sine(phase + (0.08f + 0.25f * bite) * Sine(phase));
  }
  return 0;
}

Samples RenderNote(const Instrument& instrument, int note, float heldSeconds) {
  constexpr float kVibratoHertz = 5.5f;
  constexpr float kHighestCutoff = 7000;
  const float hertz = NoteHz(static_cast<float>(note));
  const float seconds = heldSeconds + instrument.release;
  // The factor for one sample: after `decay` seconds `bite` has fallen from 1 to about 0.37.
  // Level, filter and vibrato all follow it.
  const float fall = std::exp(-1 / (instrument.decay * kRate));
  Samples samples(FramesIn(seconds));
  Filter filter;
  float phase = 0;
  // A quarter turn away from `phase`, so that the two oscillators don't start in step.
  float detuned = 0.25f;
  float bite = 1;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) * (1 / kRate);
    // Grows as `bite` falls, so short notes hardly waver.
    const float waver = instrument.vibrato * (1 - bite) * Sine(t * kVibratoHertz);
    const float step = hertz * (1 / kRate) * (1 + waver);
    phase = Turn(phase + step);
    float wave = Oscillate(instrument.wave, phase, step, bite);
    if (instrument.detune > 0) {
      detuned = Turn(detuned + step * (1 + instrument.detune));
      wave = 0.7f * (wave + Oscillate(instrument.wave, detuned, step, bite));
    }
    const float cutoff = hertz * Mix(instrument.mellow, instrument.brightness, bite);
    // A ramp up, a flat top and a ramp down that starts when the held time is over. Attack and
    // release are divisors, so neither may be 0.
    const float edges = std::min({t / instrument.attack, (seconds - t) / instrument.release, 1.0f});
    const float level = instrument.gain * edges * Mix(instrument.sustain, 1.0f, bite);
    samples[i] = level * filter.Run(wave, std::min(cutoff, kHighestCutoff), 1.1f).low;
    bite *= fall;
  }
  return samples;
}

Samples RenderDrum(float seconds, float peak, const Formula& formula) {
  Samples samples(FramesIn(seconds));
  RenderShot(formula, peak, samples);
  return samples;
}

Samples RenderCymbal(float ringSeconds, float peak) {
  return RenderDrum(4 * ringSeconds, peak,
                    [=](Patch& p) { return p.High(p.noise, 7000) * Hit(p.t, ringSeconds); });
}

class Band {
 public:
  Band(const Score& score, Samples& mix) : score_(score), mix_(mix) {}

  void PlayBar(int bar) {
    // The bar and its root are set first, because the Play methods and Add read them.
    bar_ = bar;
    const int inPhrase = bar % Score::kPhraseBars;
    root_ = DegreeOf(score_.chords[inPhrase]);
    PlayDrums(inPhrase);
    PlayBacking();
    if (bar >= Score::kPhraseBars) {
      PlayArpeggio();
    }
    if (bar < Score::kPhraseBars || bar >= kBreakEnd) {
      PlayMelody(score_.melody[inPhrase]);
    }
  }

 private:
  /// Calls `play(step, symbol, length)` for each note or stroke of a bar.
  template <class Play>
  static void ForEachNote(Score::Bar bar, Play play) {
    for (std::size_t step = 0; step < bar.size(); ++step) {
      if (bar[step] != '.' && bar[step] != '-') {
        // A note held to the end of the bar finds no other character, and the minimum turns that
        // into the bar's size. In "5--5--a-7-5-3-5-" the first note has length 3 and the last, at
        // step 14, length 2.
        const std::size_t end = std::min(bar.find_first_not_of('-', step + 1), bar.size());
        play(static_cast<int>(step), bar[step], static_cast<int>(end - step));
      }
    }
  }

  /// What runs past the end comes in at the start, which is what closes the loop.
  void Add(const Samples& sound, int step, float gain = 1, float pan = 0) {
    const float steps = static_cast<float>(bar_ * kSteps + step) + (step % 2 ? score_.swing : 0);
    const float left = gain * (1 - pan);
    const float right = gain * (1 + pan);
    // Doubled after rounding to a frame, so `at` is even and left and right never change places.
    std::size_t at = 2 * static_cast<std::size_t>(FramesIn(steps * StepSeconds(score_)));
    at %= mix_.size();
    for (const float sample : sound) {
      mix_[at] += sample * left;
      mix_[at + 1] += sample * right;
      at = at + 2 < mix_.size() ? at + 2 : 0;
    }
  }

  /// Most notes come back many times, so each is made once.
  const Samples& Note(const Instrument& instrument, int note, int length) {
    constexpr float kLegato = 0.9f;
    // The key holds the instrument's address, so instruments must stay where they are while the
    // band plays. A new entry is empty, which marks it as not yet rendered. Later insertions leave
    // references into the map valid.
    Samples& samples = notes_[{&instrument, note, length}];
    if (samples.empty()) {
      samples = RenderNote(instrument, note, length * StepSeconds(score_) * kLegato);
    }
    return samples;
  }

  int Pitch(int degree) const {
    // For key 69 in the scale {0, 2, 3, 5, 7, 8, 10}, degree 9 is 69 + 3 + 12 = 84. Degrees must
    // not be negative.
    return score_.key + score_.scale[degree % kDegrees] + kOctave * (degree / kDegrees);
  }

  void PlayDrums(int inPhrase) {
    const auto accent = [](char symbol) { return symbol == 'x' ? 1 : 0.4f; };
    if (inPhrase == 0) {
      Add(crash_, 0, 1, -0.3f);
    }
    ForEachNote(score_.kick, [&](int step, char hit, int) { Add(kick_, step, accent(hit)); });
    ForEachNote(inPhrase == Score::kPhraseBars - 1 ? kSnareFill : score_.snare,
                [&](int step, char hit, int) { Add(snare_, step, accent(hit)); });
    ForEachNote(score_.hat, [&](int step, char hit, int) {
      Add(hit == 'o' ? openHat_ : closedHat_, step, step % 2 ? 0.6f : 1, 0.3f);
    });
  }

  void PlayBacking() {
    // Roots above the fourth go down an octave, so that the bass never strays far.
    const int bassOffset = -kOctave * (root_ > 3 ? 3 : 2);
    ForEachNote(score_.bassLine, [&](int step, char symbol, int length) {
      // With that key and scale, a chord on '6' puts its bass root at 69 + 8 - 36 = 41, below the
      // 45 of a chord on '1'.
      Add(Note(score_.bass, Pitch(root_ + DegreeOf(symbol)) + bassOffset, length), step);
    });
    // Every chord is folded into the octave under the melody.
    ForEachNote(score_.chordRhythm, [&](int step, char, int length) {
      for (int voice = 0; voice < score_.chordNotes; ++voice) {
        // Every other degree from the root, wrapped before the pitch is taken: root 5 gives
        // degrees 5, 0 and 2, so with key 69 in that scale the notes are 65, 57 and 60.
        const int note = Pitch((root_ + 2 * voice) % kDegrees) - kOctave;
        Add(Note(score_.chord, note, length), step, 1, voice % 2 ? 0.5f : -0.35f);
      }
    });
  }

  void PlayArpeggio() {
    // Louder while it stands in for the tune, then behind it.
    const float gain = bar_ < kBreakEnd ? 1.5f : 0.7f;
    ForEachNote(score_.arpeggio, [&](int step, char symbol, int length) {
      const int note = Pitch(root_ + DegreeOf(symbol)) - (root_ > 3 ? kOctave : 0);
      Add(Note(kPluck, note, length), step, gain, step % 4 < 2 ? -0.5f : 0.5f);
    });
  }

  void PlayMelody(Score::Bar bar) {
    constexpr int kEchoSteps = 3;
    ForEachNote(bar, [&](int step, char symbol, int length) {
      // Degrees count from the key here, not from the bar's chord as in the bass and arpeggio.
      const Samples& note = Note(score_.lead, Pitch(DegreeOf(symbol)), length);
      Add(note, step);
      // Echoes may land past the bar or the whole loop; Add works from the absolute step and
      // wraps.
      Add(note, step + kEchoSteps, 0.2f, -0.8f);
      Add(note, step + 2 * kEchoSteps, 0.09f, 0.8f);
    });
  }

  const Score& score_;
  Samples& mix_;
  int bar_ = 0;
  int root_ = 0;
  std::map<std::tuple<const Instrument*, int, int>, Samples> notes_;

  const Samples kick_ = RenderDrum(0.24f, 0.9f, [](Patch& p) {
    return std::tanh(1.8f * p.Tone(50 + 150 * Hit(p.t, 0.022f)) * Hit(p.t, 0.085f));
  });
  const Samples snare_ = RenderDrum(0.22f, 0.65f, [](Patch& p) {
    return 0.6f * p.Tone(190) * Hit(p.t, 0.04f) + p.Band(p.noise, 3200, 0.5f) * Hit(p.t, 0.065f);
  });
  const Samples closedHat_ = RenderCymbal(0.015f, 0.2f);
  const Samples openHat_ = RenderCymbal(0.06f, 0.18f);
  const Samples crash_ = RenderCymbal(0.35f, 0.22f);
};

}  // namespace

float SecondsOf(const Score& score) {
  // 256 steps: at 120 beats a minute a step lasts 0.125 s and the loop 32 s.
  return kBars * kSteps * StepSeconds(score);
}

// Notes are added to what `samples` already holds, so it must come in silent, with an even number
// of values.
void Perform(const Score& score, Samples& samples) {
  Band band(score, samples);
  for (int bar = 0; bar < kBars; ++bar) {
    band.PlayBar(bar);
  }
  // Rounds off the few highest peaks, so that the rest can be louder.

  Normalise(samples, 1);
  for (float& sample : samples) {
    // The curve relies on the scaling to 1 just above: 1 stays 1 while 0.5 becomes 0.69, before
    // `kPeak` halves both.
    sample *= kPeak * (1.5f - 0.5f * sample * sample);
  }
}

}  // namespace content::synth
