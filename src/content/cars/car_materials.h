// The materials that cars share.
#pragma once

#include "content/cars/body/car_body.h"
#include "platform/render/material.h"

namespace content {

/// Metres: the grid on which a car's parts are coarsened to cast their shadows. It is finer than
/// a texel of the world's shadow map, whose side is some 70 m.
inline constexpr float kCarShadowDetail = 0.08f;

MaterialPtr BodyMaterial(BodyPart part, std::string_view carID);

void RegisterCarMaterials();

}  // namespace content
