// The migration of an older save layout, which kept several player profiles.
#pragma once

#include "core/prelude.h"

namespace core {

class UpdateGame : public Component {
 public:
  /// Copies each profile's per-car keys to keys that begin with the profile's name.
  void UpdateCareerCurrentCarBug();
};

}  // namespace core
