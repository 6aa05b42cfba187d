/*
 * Crossfades three engine loops that keep playing, easing volumes and pitches a little each frame.
 */
#include "platform/vehicle/vehicle_sounds.h"

#include "platform/math/math.h"
#include "platform/scene/time.h"

namespace platform {

void VehicleSounds::BlendEngine(float revs, float load, float pitch, float volume) const {
  const float ease = 14 * Time::Delta();
  const auto follow = [&](AudioSource& source, float share) {
    source.volume = Lerp(source.volume, share * volume * Mix(0.38f, 0.62f, revs), ease);
    source.pitch = Lerp(source.pitch, pitch, 2 * ease);
  };
  const float rasp = InverseLerp(0.3f, 0.9f, revs);
  // At full load and revs 0.6, `rasp` is 0.5: low aims at 0.65, high at 0.5, off at 0.
  follow(*engineLow, Mix(0.35f, 1.0f, load) * (1 - 0.7f * rasp));
  follow(*engineHigh, load * rasp);
  follow(*engineOff, (1 - load) * 0.6f);
}

}  // namespace platform
