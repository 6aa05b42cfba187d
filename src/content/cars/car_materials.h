// The materials that cars share.
#pragma once

#include "content/cars/body/car_body.h"
#include "platform/render/material.h"

namespace content {

MaterialPtr BodyMaterial(BodyPart part, std::string_view carID);

void RegisterCarMaterials();

}  // namespace content
