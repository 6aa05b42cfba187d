// The seven tracks.
#include "content/sounds/clips.h"
#include "content/sounds/music.h"

namespace content::synth {
namespace {

using enum Instrument::Wave;

// Semitones above the key, one for each degree. Band::Pitch adds 12 for each octave itself, so
// entries stay below 12. With key 67, '3' is 67 + 4 = 71.
constexpr Score::Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
// The third, sixth and seventh lie a semitone below those of `kMajor`.
constexpr Score::Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
// `kMinor` with its sixth a semitone higher: with key 62, '6' is 71 instead of 70.
constexpr Score::Scale kDorian = {0, 2, 3, 5, 7, 9, 10};
// The step of three semitones from the second degree to the third gives the scale its colour: with
// key 64, '2' is 65 and '3' is 68.
constexpr Score::Scale kDesert = {0, 1, 4, 5, 7, 8, 10};

// clang-format off
//                               wave     detune  bright mellow attack  decay  sustain release vibrato gain
constexpr Instrument kSawBass   {kSaw,    0,      14,    4,     0.004f, 0.08f, 0.7f,   0.02f,  0,      0.42f};
// Values go by position, so a member added in the middle of Instrument would shift the rest of
// each row. The detune makes a slow beat: at 100 Hz the second oscillator runs at 101.2, which
// throbs 1.2 times a second.
constexpr Instrument kGrowlBass {kSaw,    0.012f, 12,    6,     0.004f, 0.25f, 0.9f,   0.03f,  0,      0.42f};
// The filter falls from 24 times the pitch to 3 times within a short decay, which makes the slap:
// for note 38, about 73 Hz, from roughly 1760 Hz to 220.
constexpr Instrument kSlapBass  {kSquare, 0,      24,    3,     0.002f, 0.06f, 0.6f,   0.02f,  0,      0.55f};
// With the keys wave the decay also sets how fast the phase bending dies away, not just level and
// filter.
constexpr Instrument kRoundBass {kKeys,   0,      9,     5,     0.005f, 0.2f,  0.65f,  0.04f,  0,      0.42f};
// The long release bridges the gap between bars: at 112 beats a minute a bar lasts 2.14 s, the
// chord is held for 1.93 s and fades until 2.18 s, just into the next one.
constexpr Instrument kPad       {kSaw,    0.007f, 5,     4,     0.12f,  0.8f,  0.9f,   0.25f,  0,      0.12f};
// Falls to near its sustain even within a short chord: three steps at 164 beats a minute are held
// 0.25 s, by which time the level is about 0.44 of the start.
constexpr Instrument kStab      {kSaw,    0.009f, 12,    3,     0.003f, 0.09f, 0.4f,   0.05f,  0,      0.17f};
// The gain is low because three or four voices of a chord sound at once.
constexpr Instrument kPiano     {kKeys,   0.002f, 9,     5,     0.003f, 0.3f,  0.3f,   0.09f,  0,      0.16f};
// The vibrato comes in with the decay: after 0.25 s it has reached about 0.0038 of the pitch, or
// 1.7 Hz either way at 440.
constexpr Instrument kSawLead   {kSaw,    0.008f, 8,     4,     0.006f, 0.25f, 0.7f,   0.08f,  0.006f, 0.3f};
// With no detune, RenderNote leaves out the second oscillator and the 0.7 that scales the pair.
constexpr Instrument kSquareLead{kSquare, 0,      8,     5,     0.004f, 0.15f, 0.65f,  0.05f,  0.008f, 0.3f};
// The slowest attack of the leads, 15 ms, softens the start while the filter is still wide open.
constexpr Instrument kBrassLead {kSaw,    0.003f, 9,     3,     0.015f, 0.12f, 0.75f,  0.04f,  0.008f, 0.34f};
// One oscillator and a low sustain, made up for by the highest gain of the leads. From 500 Hz up,
// 14 times the pitch meets RenderNote's limit of 7000 Hz.
constexpr Instrument kTwangLead {kSaw,    0,      14,    3,     0.002f, 0.18f, 0.4f,   0.12f,  0.014f, 0.48f};
// Rings over the notes that follow: a single step at 92 beats a minute lasts 0.16 s, but the note
// sounds for about 0.4 s.
constexpr Instrument kVibesLead {kKeys,   0,      6,     3,     0.003f, 0.35f, 0.25f,  0.25f,  0.003f, 0.34f};
// clang-format on

constexpr Score kScores[] = {
    // Night-time synthesisers over a steady beat.
    {.path = clips::kDriveMusic[0],
     .bpm = 112,
     .key = 69,
     .scale = kMinor,
     .chords = "16371645",
     .kick = "x...x...x...x...",
     .snare = "....x.......x...",
     .hat = "x.x.x.xxx.x.x.o.",
     .bassLine = "1.111.1a1.111.a1",
     .chordRhythm = "x---------------",
     .arpeggio = "135a531353a5a531",
     .melody = {"5--5--a-7-5-3-5-", "6--6--a-c---b-a-", "7--7--5-3-5-7-a-", "b-----7-4-----..",
                "5--5--a-7-5-3-5-", "6--6--a-c---d-c-", "d--c--a-6---a-c-", "b-----7-5---7-.."},
     .bass = kSawBass,
     .chord = kPad,
     .lead = kSawLead},
    // Fast broken beats.
    {.path = clips::kDriveMusic[1],
     .bpm = 164,
     .key = 64,
     .scale = kMinor,
     .chords = "11671145",
     .kick = "x.........x.....",
     .snare = "....x..o.o..x...",
     .hat = "x.x.x.x.x.xxx.o.",
     .bassLine = "1--1--1-..1-a-5-",
     .chordRhythm = "x--x--x---..x---",
     .arpeggio = "a.5.3.5.a.5.c.5.",
     .melody = {"a.a.5.a.b.c-b.a.", "7.a---5---..3.5.", "6.6.3.6.a.c-b.a.", "b---7---4---7.b.",
                "a.a.5.a.b.c-b.a.", "e---d.c.b.c---a.", "d-.d-.c.a---6.a.", "b-.b-.a.7---5-.."},
     .bass = kGrowlBass,
     .chord = kStab,
     .lead = kSquareLead},
    // Swung funk, with the bass in front.
    {.path = clips::kDriveMusic[2],
     .bpm = 104,
     .swing = 0.22f,
     .key = 62,
     .scale = kDorian,
     .chords = "11441154",
     .chordNotes = 4,
     .kick = "x..o..x...x..o..",
     .snare = "....x..o.o..x..o",
     .hat = "xxxxxxo.xxxxxxo.",
     .bassLine = "1-.a.1..5.7a.1.5",
     .chordRhythm = "..x-.x..x-..x.x.",
     .arpeggio = ".5.7a.5..3.5a.7.",
     .melody = {"..1.3.45-.5.7.5.", "4-3.1--.....3.1.", "..4.6.a6-.4.6.a.", "c-a.6--.....5.4.",
                "..1.3.45-.5.7.a.", "c-a.7.a--...7.a.", "b-.7-.5.7.b---..", "a-.6-.4.3.1---.."},
     .bass = kSlapBass,
     .chord = kPiano,
     .lead = kBrassLead},
    // A desert scale over a galloping drum.
    {.path = clips::kDriveMusic[3],
     .bpm = 122,
     .key = 64,
     .scale = kDesert,
     .chords = "11214721",
     .kick = "x..x..x.x.......",
     .snare = "..o.x..o..o.x.oo",
     .hat = "x.xxx.xxx.xxx.xx",
     .bassLine = "1--1--5-1--1-5a-",
     .chordRhythm = "x-------x-------",
     .arpeggio = "1.5a.5a.1.5a.c5.",
     .melody = {"5---6-5-4-3-4-5-", "3--2--1---..1-3-", "4---6-4-2-3-4-6-", "5--4--3-----....",
                "a---b-a-7-6-7-a-", "b--a--7---4-6-7-", "6-5-4-6-4-3-2-3-", "1-----5-1-----.."},
     .bass = kRoundBass,
     .chord = kPad,
     .lead = kTwangLead},
    // Dance music, with the bass between the beats.
    {.path = clips::kDriveMusic[4],
     .bpm = 136,
     .key = 66,
     .scale = kMinor,
     .chords = "11664477",
     .kick = "x...x...x...x...",
     .snare = "....x.......x...",
     .hat = "xxo.xxo.xxo.xxo.",
     .bassLine = "..1-..1-..1-..1a",
     .chordRhythm = "x-.x-.x-.x-.x-x-",
     .arpeggio = "1a5a3a5a1a5ac5a5",
     .melody = {"a-.5-.a.c-.b-.a.", "5-.3-.5.a---7-5-", "a-.6-.a.c-.d-.c.", "a-.6-.3.6---7-a-",
                "d-.a-.6.d-.e-.d.", "c-.a-.6.4---6-a-", "b-.7-.4.b-.c-.d.", "e---d---b---7-.."},
     .bass = kSawBass,
     .chord = kStab,
     .lead = kSawLead},
    // Bright pop, with the chords off the beat.
    {.path = clips::kDriveMusic[5],
     .bpm = 126,
     .swing = 0.1f,
     .key = 67,
     .scale = kMajor,
     .chords = "15641545",
     .kick = "x.....x.x.....o.",
     .snare = "....x.......x...",
     .hat = "x.x.x.x.x.x.x.o.",
     .bassLine = "1--.1.5-1--.a.5-",
     .chordRhythm = "..x-..x-..x-..x-",
     .arpeggio = "1.3.5.a.c.a.5.3.",
     .melody = {"3-5-5-.5-.6-5-3-", "2-5-5-.5-.7-6-5-", "6-a-a-.a-.b-a-6-", "a--6--4---..5-6-",
                "c-a-5-.a-.c-d-c-", "b-7-5-.7-.b-c-b-", "a--6--a-d---c-a-", "b-----7-5-----.."},
     .bass = kRoundBass,
     .chord = kPiano,
     .lead = kSquareLead},
    // The garage: slow, swung and jazzy.
    {.path = clips::kGarageMusic,
     .bpm = 92,
     .swing = 0.3f,
     .key = 65,
     .scale = kMajor,
     .chords = "25164325",
     .chordNotes = 4,
     .kick = "x......o..x.....",
     .snare = "....o.......o...",
     .hat = "x.x.x.xxx.x.x.xx",
     .bassLine = "1-----.1..5---a-",
     .chordRhythm = "x-----x-----....",
     .arpeggio = "..3.5.7...a.7.5.",
     .melody = {"..4-6-a---6-a-c-", "b---..7-5---4-5-", "3-----..5-7-a-7-", "5---3---........",
                "..6-a-c---a-c-e-", "d---..b-7---5-7-", "a--6--4---6-a-c-", "b-------........"},
     .bass = kRoundBass,
     .chord = kPiano,
     .lead = kVibesLead},
};

}  // namespace

void AddMusic() {
  for (const Score& score : kScores) {
    // The loader and the synthesiser keep a reference beyond this loop, which holds because
    // `kScores` has static storage. A score built locally would have to be copied into them.
    Resources::AddAsset(score.path, [&score] {
      // Two channels, because Band::Add writes left and right in pairs, and a length of exactly
      // sixteen bars, so that what wraps round meets the first beat in time.
      return std::make_shared<AudioClip>(SecondsOf(score), 2,
                                         [&score](Samples& samples) { Perform(score, samples); });
    });
  }
}

}  // namespace content::synth
