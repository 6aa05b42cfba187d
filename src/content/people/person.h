// A jointed low-poly person, 1.8 m tall, who stands on the object's origin and faces +z.
#pragma once

#include "content/prelude.h"
#include "content/shapes/palette.h"
#include "platform/tween/animator.h"

namespace content {

struct PersonLook {
  Color skin = Color::Hex(0xe3a577);
  Color hair = Color::Hex(0x3a2619);
  Color top = palette::kCobalt;
  Color trim = palette::kChalk;  ///< Stripes, cuffs and shoes.
  Color trousers = palette::kCharcoal;
  Color cap = kClear;  ///< Clear for a bare head.
};

// Seconds into "EnterCar".
inline constexpr float kPullsDoorAt = 0.4f;
inline constexpr float kSeatedAt = 2.5f;

/// Returns an animator on game time, whose clips are "Idle", which it starts with, "Walking" on the
/// spot at about 1.3 m/s, and "EnterCar". That one is for a car on the person's right that faces
/// the same way, and ends with the hips at `seat`.
Animator& BuildPerson(GameObject& root, const PersonLook& look = {},
                      Vec3 seat = {0.95f, 0.38f, 0.45f});

}  // namespace content
