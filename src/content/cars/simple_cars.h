// Cars of about 300 triangles in one mesh, for traffic and for parking places.
#pragma once

#include "content/shapes/mesh_builder.h"
#include "platform/render/material.h"

namespace content {

enum class SimpleCar { kHatch, kSaloon, kEstate, kPickup, kVan, kTaxi };
inline constexpr int kSimpleCarCount = 6;

/// Width, height and length in metres.
Vec3 SimpleCarSize(SimpleCar kind);
/// Stands on y = 0 around the origin and faces +z. A taxi is yellow whatever the paint. Its colours
/// are in its vertices, so any lit material shows it, and it can be appended to scenery.
MeshPtr BuildSimpleCar(SimpleCar kind, Color paint);
/// One material for all of them, under which the lamps glow.
MaterialPtr SimpleCarMaterial();

}  // namespace content
