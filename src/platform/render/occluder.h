// Solid volumes that hide what lies behind them, so that it need not be drawn.
#pragma once

#include <vector>

#include "platform/render/listed.h"

namespace platform {

/// Unseen boxes that are solid all through, such as the inside of a building's walls. Each must lie
/// wholly within what is drawn there, or things behind it would vanish where it shows nothing.
class Occluder : public Listed<Occluder> {
 public:
  /// Each maps the cube from -1 to 1 onto one box, in the object's space.
  std::vector<Mat4> boxes;
};

}  // namespace platform
