// The base of shared data that is not part of any scene: meshes, materials, textures and clips.
#pragma once

#include <string>

namespace platform {

struct Asset {
  std::string name;

  virtual ~Asset() = default;
};

}  // namespace platform
