// What every drive shares: the chase camera, the grounds that tyres know, dust and skid marks.
#pragma once

#include <string_view>

#include "content/prelude.h"

namespace content {

// `PhysicsMaterial`s for colliders; one without a material is asphalt.
inline constexpr std::string_view kDirtRoadMaterial = "PhysicsMaterials/DirtRoad";
/// For every `TerrainCollider`; any other collider with it is plain off-road ground.
inline constexpr std::string_view kTerrainMaterial = "PhysicsMaterials/Terrain";

inline constexpr std::string_view kVehicleSettings = "Misc/VehicleSettings";

void RegisterVehicleResources();

}  // namespace content
