// Pickups, props, the countdown, and the sounds of the screens and the garage.
#include "content/sounds/clips.h"
#include "content/sounds/effect.h"

namespace content::synth {
namespace {

/// Bells struck one after another, `gap` seconds apart, each ringing for about `ring` seconds.
void AddChime(std::string_view path, float gap, float ring, std::vector<float> notes) {
  // The last bell starts one gap before gap * count, so it has that gap and three rings to die
  // away: two notes with gap 0.07 and ring 0.11 give 0.47 s.
  const float seconds = gap * static_cast<float>(notes.size()) + 3 * ring;
  AddShot(path, seconds, 0.5f, [=](Patch& p) {
    float sum = 0;
    // Moves back by one gap a note, so bell k hears p.t - k * gap. Bell gives 0 until that is
    // above 0, which keeps later notes silent till their turn.
    float t = p.t;
    for (const float note : notes) {
      sum += Bell(t, note, ring);
      t -= gap;
    }
    return sum;
  });
}

void AddBeep(std::string_view path, float note, float seconds) {
  AddShot(path, seconds, 0.5f, [hertz = NoteHz(note)](Patch& p) {
    const float cycles = p.t * hertz;
    return (Sine(cycles) + 0.3f * Sine(cycles * 2) + 0.2f * Sine(cycles * 3)) * Hit(p.t, 0.6f);
  });
}

void AddTick(std::string_view path, float hertz) {
  AddShot(path, 0.08f, 0.35f, [hertz](Patch& p) {
    // The pitch starts high and drops within milliseconds: 1 ms in, the factor is about 1.51, so
    // 1150 Hz sounds near 1730 before it settles.
    const float pip = p.Tone(hertz * (1 + 0.6f * Hit(p.t, 0.006f))) * Hit(p.t, 0.016f);
    return pip + 0.4f * p.High(p.noise, 3000) * Hit(p.t, 0.003f);
  });
}

void AddChimes() {
  AddChime(clips::kCash, 0.07f, 0.11f, {83, 88});
  AddChime(clips::kDiamond, 0.05f, 0.18f, {88, 92, 95, 100});
  AddChime(clips::kCheckpoint, 0.08f, 0.14f, {76, 83});
  AddChime(clips::kUpgrade, 0.06f, 0.16f, {67, 72, 76, 79, 84});
  AddChime(clips::kCarPurchased, 0.1f, 0.35f, {60, 67, 72, 76, 79, 84, 88});
  AddChime(clips::kWin, 0.12f, 0.3f, {72, 76, 79, 84, 79, 84, 88});
  AddChime(clips::kLose, 0.22f, 0.3f, {67, 66, 63, 60});
  for (const std::string_view count : {clips::kThree, clips::kTwo, clips::kOne}) {
    AddBeep(count, 69, 0.25f);
  }
  AddBeep(clips::kGo, 81, 0.8f);
}

/// The throb of the zone without gravity, around a note of `cycles` so far.
float Hum(float cycles, float t) {
  // Both multipliers of `t` are whole numbers, so in the two seconds of a loop these waves make
  // whole turns, 10 and 6. The level swings between 0.5 and 1.
  return (Sine(cycles + 0.3f * Sine(cycles * 2)) + 0.4f * Sine(cycles * 3 + 0.4f * Sine(t * 5))) *
         (0.75f + 0.25f * Sine(t * 3));
}

void AddWorld() {
  AddShot(clips::kBoxImpact, 0.45f, 0.7f, [](Patch& p) {
    const float knocks =
        Hit(p.t, 0.035f) + 0.5f * Hit(p.t - 0.11f, 0.03f) + 0.3f * Hit(p.t - 0.2f, 0.03f);
    const float wood = p.Band(p.noise, 310, 6) + 0.6f * p.Band(p.noise, 820, 5);
    return 7 * wood * knocks + 0.7f * Sine(p.t * 110) * Hit(p.t, 0.05f);
  });
  AddShot(clips::kExplosion, 2, 0.9f, [](Patch& p) {
    const float boom = p.Tone(34 + 80 * Hit(p.t, 0.07f)) * Hit(p.t, 0.35f);
    const float blast = p.Low(p.noise, 160 + 3800 * Hit(p.t, 0.16f)) * Hit(p.t, 0.55f);
    return std::tanh(1.5f * boom + 7 * blast);
  });
  AddShot(clips::kSpeedBoost, 0.8f, 0.55f, [](Patch& p) {
    const float rise = 160 * std::exp2(3.2f * p.t);
    return p.Band(0.5f * p.Buzz(rise) + p.noise, rise * 4, 2) * Swell(p.t, -0.1f, 0.8f);
  });
  AddShot(clips::kSpeedCaptured, 0.6f, 0.55f, [](Patch& p) {
    const float shutter = Hit(p.t, 0.01f) + Hit(p.t - 0.08f, 0.016f);
    const float flash = p.Tone(2400 + 4000 * p.t) * Hit(p.t - 0.1f, 0.15f);
    return p.Band(p.noise, 2400, 1) * shutter + 0.06f * flash;
  });

  constexpr float kHumHertz = 110;
  // The loop takes its phase straight from the time, 220 whole turns in two seconds; the two shots
  // below add theirs up, because their pitch glides.
  AddLoop(clips::kGravityLoop, 0.35f, [](Patch& p) { return Hum(p.t * kHumHertz, p.t); });
  AddShot(clips::kGravityLoopUp, 1, 0.35f, [](Patch& p) {
    return Hum(p.Phase(kHumHertz * Lerp(0.3f, 1, p.t / 0.8f)), p.t) * Clamp01(p.t * 4);
  });
  AddShot(clips::kGravityDown, 0.9f, 0.35f,
          [](Patch& p) { return Hum(p.Phase(kHumHertz * std::exp2(-2 * p.t)), p.t); });
}

void AddGarage() {
  AddTick(clips::kGeneralClick, 1150);
  AddTick(clips::kVisualSelector, 1550);
  AddTick(clips::kBodyPartsSelector, 620);
  // The can is shaken, then sprays.
  AddShot(clips::kVisualPaint, 1, 0.4f, [](Patch& p) {
    // Time since the last of 11 shakes a second. The limit of 0.27 s lets through those at 0, 0.09
    // and 0.18 s and stops just before the fourth, at 0.273.
    const float rattle = p.t < 0.27f ? Hit(Turn(p.t * 11) / 11, 0.008f) : 0;
    // Swell may go below zero outside its span, and the root of that would not be a number.
    const float spray = std::sqrt(std::max(0.0f, Swell(p.t, 0.3f, 1)));
    return 5 * p.Band(p.noise, 2900, 14) * rattle + 0.6f * p.Band(p.noise, 6000, 1) * spray;
  });
  // An air wrench, in one, two or three bursts.
  for (int n = 1; n <= 3; ++n) {
    constexpr float kSeconds = 0.75f;
    AddShot(Variant(clips::kInstallParts, n), kSeconds, 0.55f, [n](Patch& p) {
      const float burst = Turn(p.t / kSeconds * n);
      const float hammer = Hit(Turn(p.t * 38) / 38, 0.005f);
      const float motor = p.Band(p.Buzz(380 + 500 * burst), 1900, 1.5f);
      const float blows = p.Band(p.noise, 1250, 5) + 0.5f * p.Band(p.noise, 3400, 3);
      // Swell is not above zero from 0.75 of a burst on, so the clamp leaves a gap there: of each
      // 0.25 s when n is 3, about 0.19 s sounds.
      return (0.4f * motor + 4 * blows * hammer) * Clamp01(4 * Swell(burst, 0, 0.75f));
    });
  }
}

}  // namespace

void AddCueSounds() {
  AddChimes();
  AddWorld();
  AddGarage();
}

}  // namespace content::synth
