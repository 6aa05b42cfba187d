/*
 * Turns formulas into audio clips. Registering a sound stores an asset loader that makes a clip
 * with a synthesiser, and that synthesiser runs the formula over the sample buffer, one Patch
 * serving the whole sound. Shots are then faded at both ends, loops are run twice instead, and
 * both are scaled to their peak.
 */
#include "content/sounds/effect.h"

#include "content/sounds/clips.h"
#include "content/sounds/music.h"

namespace content {
namespace synth {
namespace {

constexpr float kFadeInSeconds = 0.001f;
constexpr float kFadeOutShare = 0.15f;

void RunThrough(const Formula& formula, Patch& patch, Samples& samples) {
  // Made afresh on each call rather than kept beside the patch, which is what gives both passes of
  // a loop the same noise.
  Rng noise;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    patch.Begin(static_cast<float>(i) / kRate, noise.Range(-1, 1));
    samples[i] = formula(patch);
  }
}

/// The second pass has the same times and the same noise, and finds the filters as the end left
/// them, so the end runs into the start without a seam.
void RenderLoop(const Formula& formula, float peak, Samples& samples) {
  Patch patch;
  RunThrough(formula, patch, samples);
  RunThrough(formula, patch, samples);
  Normalise(samples, peak);
}

void AddClip(std::string_view path, float seconds, AudioClip::Synthesiser synthesise) {
  Resources::AddAsset(path, [=] { return std::make_shared<AudioClip>(seconds, 1, synthesise); });
}

}  // namespace

void RenderShot(const Formula& formula, float peak, Samples& samples) {
  Patch patch;
  RunThrough(formula, patch, samples);
  const float last = static_cast<float>(samples.size() - 1);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float at = static_cast<float>(i);
    // A 1 s shot fades out over its last 0.15 s. Dividing by `last` needs at least two samples.
    samples[i] *= Clamp01(at / (kFadeInSeconds * kRate)) * Clamp01((1 - at / last) / kFadeOutShare);
  }
  Normalise(samples, peak);
}

void AddShot(std::string_view path, float seconds, float peak, Formula formula) {
  AddClip(path, seconds, [=](Samples& samples) { RenderShot(formula, peak, samples); });
}

void AddLoop(std::string_view path, float peak, Formula formula) {
  AddClip(path, kLoopSeconds, [=](Samples& samples) { RenderLoop(formula, peak, samples); });
}

float Bell(float t, float note, float seconds) {
  if (t <= 0) {
    return 0;
  }
  const float cycles = t * NoteHz(note);
  // The overtone is under both envelopes, so it dies three times as fast as the fundamental.
  return Hit(t, seconds) * (Sine(cycles) + 0.4f * Hit(t, seconds / 2) * Sine(cycles * 3));
}

}  // namespace synth

void RegisterSounds() {
  synth::AddCarSounds();
  synth::AddCueSounds();
  synth::AddMusic();
}

}  // namespace content
