// Rims, tyres and brake calipers. All turn about x and are alike from both sides.
#pragma once

#include <string_view>

#include "content/prelude.h"
#include "platform/render/mesh.h"

namespace content {

// Every tyre's size in metres; a car's wheel mounts scale it to their own.
inline constexpr float kTireRadius = 0.34f;
inline constexpr float kTireWidth = 0.26f;

inline constexpr char kCaliperMesh[] = "CarMeshes/Caliper";

/// "01" to "12", in the order of "Wheels/Rims/".
std::vector<std::string> RimIDs();
/// A silver rim in its tyre on a clear ground, for lists.
TexturePtr RimPicture(std::string_view rimID);

void RegisterWheels();

}  // namespace content
