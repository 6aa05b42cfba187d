// The showroom's twelve walls, and what stands against them.
#pragma once

#include <array>

#include "content/shapes/mesh_builder.h"

namespace content::garage_room {

// Metres.
inline constexpr float kApothem = 11;  ///< From the middle to each wall.
inline constexpr float kBayWidth = 5.9f;
inline constexpr float kHeight = 7.5f;
inline constexpr float kDoorHeight = 4.4f;

inline constexpr Color kHotLight = Color::Hex(0xff5f1c);

/// The room's three meshes.
struct Layers {
  MeshBuilder lit;
  MeshBuilder unlit;  ///< Lamps, and surfaces whose light is painted in.
  MeshBuilder glow;   ///< Added to what lies behind it.
};

/// A quad whose first and last corners have one colour, and the two between them another.
void Graded(MeshBuilder& b, const std::array<Vec3, 4>& corners, Color first, Color second);

void AddBays(GameObject& hall, Layers& room);

}  // namespace content::garage_room
