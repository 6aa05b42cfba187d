// The engine, tyres, turbo, nitro and crashes.
#include "content/sounds/clips.h"
#include "content/sounds/effect.h"

namespace content::synth {
namespace {

/// A four-stroke engine goes through its cylinders once in two turns.
constexpr float kCyclesPerSecond = clips::kEngineRpm / 120;
/// How hard each cylinder's pulse leaves the pipe. The unevenness is what makes a V8 burble.
constexpr std::array kCylinders = {1.0f, 0.42f, 0.88f, 0.6f, 0.95f, 0.8f, 0.38f, 0.66f};

struct Exhaust {
  float rasp;      ///< The share of each pulse that is noise.
  float openness;  ///< Hertz above which the silencer takes over.
  float drive;     ///< How hard it distorts.
};
constexpr Exhaust kCruising{0.35f, 1500, 3};
constexpr Exhaust kFlatOut{0.7f, 3000, 5};
constexpr Exhaust kCoasting{0.5f, 900, 1.5f};

/// The engine after `cycles` cycles: a pulse for each firing, ringing in the pipes.
float Engine(Patch& p, float cycles, const Exhaust& exhaust) {
  const float firings = cycles * kCylinders.size();
  const auto firing = static_cast<std::uint64_t>(firings);
  const float strength = kCylinders[firing % kCylinders.size()] * Rng(firing).Range(0.85f, 1.1f);
  const float age = Turn(firings);
  const float pulse = strength * std::min(age * 12, 1.0f) * (1 - age) * (1 - age) * (1 - age);
  const float gas = pulse * (1 + exhaust.rasp * p.noise);
  const float pipes = 2.6f * p.Band(gas, 98, 2) + 0.6f * p.Band(gas, 230, 2.5f) +
                      0.7f * p.Band(gas, 470, 3) + exhaust.rasp * p.Band(gas, 1150, 2);
  return p.High(p.Low(std::tanh(pipes * exhaust.drive + 0.2f), exhaust.openness), 35);
}

/// The starter turns it over, it catches and flares, and the revs fall away.
float EngineStart(Patch& p) {
  constexpr float kCatch = 0.5f;
  constexpr float kIdleCycles = 7;  // A second.
  constexpr float kFlareSeconds = 0.7f;
  const float flare = InverseLerp(kCatch, kCatch + kFlareSeconds, p.t);
  const float cycles = kIdleCycles * p.t + 6 * (1 - std::cos(flare * kPi));
  const float chug = 0.6f + 0.4f * Sine(p.t * 9);
  const float starter = p.Band(p.Buzz(150 + 60 * chug) + 0.5f * p.noise, 1100, 2) * chug;
  const float running = InverseLerp(kCatch - 0.05f, kCatch + 0.05f, p.t);
  return starter * (1 - running) + Engine(p, cycles, kCruising) * (0.15f + running);
}

/// Sparse loud grains out of white noise; a higher `rarity`, up to 1, gives fewer.
float Grit(const Patch& p, float rarity) {
  return std::abs(p.noise) > rarity ? std::copysign(1.0f, p.noise) : 0;
}

void AddEngine() {
  const auto steady = [](Exhaust exhaust) {
    return [exhaust](Patch& p) { return Engine(p, p.t * kCyclesPerSecond, exhaust); };
  };
  AddLoop(clips::kEngineLow, 0.6f, steady(kCruising));
  AddLoop(clips::kEngineHigh, 0.6f, steady(kFlatOut));
  AddLoop(clips::kEngineOff, 0.45f, steady(kCoasting));
  AddShot(clips::kEngineStart, 1.4f, 0.6f, EngineStart);

  for (int n = 1; n <= 3; ++n) {
    AddShot(Variant(clips::kGearShifts, n), 0.22f, 0.35f, [n](Patch& p) {
      const float lever = p.Band(p.noise, 1500 + 350.0f * n, 4) * Hit(p.t, 0.012f);
      const float clunk = Sine(p.t * (95 + 12.0f * n)) + p.Low(p.noise, 700) * 2;
      return lever * 2 + clunk * Hit(p.t - 0.05f, 0.03f);
    });
  }
}

void AddBoost() {
  AddLoop(clips::kTurbo, 0.16f, [](Patch& p) {
    const float whistle = Sine(p.t * 2600 + 0.6f * Sine(p.t * 6.5f));
    return 0.35f * whistle + 2 * p.Band(p.noise, 2600, 9) + 0.3f * p.Band(p.noise, 5000, 1);
  });
  // The first is a plain sigh; the others flutter.
  for (int n = 1; n <= 3; ++n) {
    AddShot(Variant(clips::kBlowOffs, n), 0.6f, 0.4f, [n](Patch& p) {
      const float flutter = n == 1 ? 1 : 0.55f + 0.45f * Sine(p.t * (8.0f * n - 9 * p.t));
      const float air = p.Band(p.noise, 1800 + 2600 * Hit(p.t, 0.3f), 1.5f * n);
      return air * flutter * flutter * Hit(p.t, 0.18f);
    });
  }
  AddLoop(clips::kNitro, 0.25f, [](Patch& p) { return p.Band(p.noise, 4200, 0.9f); });
  AddLoop(clips::kNitroRoar, 0.55f, [](Patch& p) {
    const float flicker = 1 + 0.25f * Sine(p.t * 23) + 0.2f * Sine(p.t * 36.5f);
    return std::tanh(5 * p.Low(p.noise, 320, 1.2f) + p.Band(p.noise, 900, 1)) * flicker;
  });
  AddShot(clips::kNitroStart, 0.8f, 0.65f, [](Patch& p) {
    const float thump = p.Tone(45 + 90 * Hit(p.t, 0.05f)) * Hit(p.t, 0.14f);
    return thump + 1.6f * p.Band(p.noise, 500 + 4500 * p.t, 1.2f) * Hit(p.t, 0.3f);
  });
}

void AddTyres() {
  AddLoop(clips::kSkid, 0.42f, [](Patch& p) {
    const float wander = 5 * Sine(p.t * 2.5f) + 0.9f * Sine(p.t * 17) + 9 * p.Low(p.noise, 45);
    const float cycles = p.t * 880 + wander;
    const float squeal = Sine(cycles) + 0.4f * Sine(cycles * 2) + 0.35f * Sine(p.t * 1130 - wander);
    return squeal * 0.3f + 2.2f * p.Band(p.noise, 950, 7) + 0.4f * p.Band(p.noise, 2600, 1);
  });
  AddLoop(clips::kSkidDirt, 0.45f,
          [](Patch& p) { return p.Band(Grit(p, 0.97f), 1700, 0.8f) + p.Low(p.noise, 600); });
  AddLoop(clips::kOffroad, 0.55f, [](Patch& p) {
    const float bumps = 1 + 0.4f * Sine(p.t * 7.5f) * Sine(p.t * 2);
    return 5 * p.Low(p.noise, 150, 1.2f) * bumps + p.Band(Grit(p, 0.995f), 1300, 1.5f);
  });
  AddLoop(clips::kRimSparkle, 0.35f, [](Patch& p) {
    const float scrape = p.Band(p.noise, 2300, 25) + p.Band(p.noise, 3450, 30);
    return scrape * 2 + 0.4f * p.High(Grit(p, 0.99f), 3000);
  });
  AddLoop(clips::kWind, 0.35f, [](Patch& p) {
    return p.Band(p.noise, 520 + 110 * Sine(p.t / 2), 0.9f) + 2 * p.Low(p.noise, 160);
  });
  AddShot(clips::kTireBlow, 1, 0.8f, [](Patch& p) {
    const float bang = (p.Tone(70 + 200 * Hit(p.t, 0.01f)) + p.noise) * Hit(p.t, 0.04f);
    return bang + 0.4f * p.High(p.noise, 2500) * Hit(p.t - 0.03f, 0.3f);
  });
}

/// A thud, crumpling panels and, for a `size` near 1, falling glass.
float Crash(Patch& p, float size, float panelHertz) {
  const float thud = p.Tone(48 + 90 * Hit(p.t, 0.025f)) * Hit(p.t, 0.05f + 0.08f * size);
  const float blows = Hit(p.t, 0.07f) + size * Hit(p.t - 0.09f, 0.1f);
  const float panels = p.Band(p.noise, panelHertz, 9) + p.Band(p.noise, panelHertz * 2.3f, 12) +
                       0.3f * p.Low(p.noise, 2200);
  const float shards = Grit(p, 0.997f);
  const float glass = p.Band(shards, 4300, 40) + p.Band(shards, 6100, 40);
  return std::tanh(1.3f * thud + 5 * panels * blows + 14 * size * glass * Hit(p.t - 0.06f, 0.25f));
}

/// A shout that slides from one vowel to another; a vowel is its first two formants, in hertz.
struct Cry {
  float pitch;
  Vec2 from;
  Vec2 to;
};
constexpr float kCrySeconds = 0.45f;
constexpr Cry kCries[] = {
    {170, {330, 700}, {640, 1000}},   // Whoa!
    {205, {760, 1250}, {380, 800}},   // Ow!
    {190, {560, 1850}, {330, 2250}},  // Hey!
    {135, {480, 900}, {330, 750}},    // Oof!
};

float Shout(Patch& p, const Cry& cry) {
  const float arc = Swell(p.t, -0.15f, kCrySeconds);
  const float throat = p.Buzz(cry.pitch * (0.72f + 0.5f * arc + 0.012f * Sine(p.t * 31)));
  const float breath = throat + p.noise * (0.12f + Hit(p.t, 0.04f));
  const Vec2 vowel = Lerp(cry.from, cry.to, p.t / (kCrySeconds * 0.7f));
  const float mouth = p.Band(breath, vowel.x, 5) + 0.8f * p.Band(breath, vowel.y, 8) +
                      0.4f * p.Band(breath, 2600, 9);
  return mouth * Swell(p.t, 0, kCrySeconds);
}

void AddCrashes() {
  AddShot(clips::kSmallCrash, 0.4f, 0.6f, [](Patch& p) { return Crash(p, 0.1f, 520); });
  for (int n = 1; n <= 3; ++n) {
    AddShot(Variant(clips::kCrashes, n), 1, 0.75f,
            [n](Patch& p) { return Crash(p, n / 3.0f, 480 - 70.0f * n); });
  }
  int number = 0;
  for (const Cry& cry : kCries) {
    AddShot(Variant(clips::kCrashHuman, ++number), kCrySeconds, 0.5f,
            [cry](Patch& p) { return Shout(p, cry); });
  }
}

}  // namespace

void AddCarSounds() {
  AddEngine();
  AddBoost();
  AddTyres();
  AddCrashes();
}

}  // namespace content::synth
