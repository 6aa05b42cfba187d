// The game's requests for a picture of the screen, which whoever draws next carries out.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/scene/system.h"

namespace platform {

struct ScreenCapture : System {
  std::vector<std::filesystem::path> files;  ///< PNG files still to be written.
};

}  // namespace platform
