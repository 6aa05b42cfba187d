// A finished body: one mesh for each material, shared by every copy of the car.
#pragma once

#include <array>
#include <optional>

#include "content/cars/body/car_shape.h"
#include "platform/render/mesh.h"

namespace content {

enum BodyPart {
  kPaintPart,
  kHoodPart,
  kRoofPart,
  kSpoilerPart,
  kWindscreenPart,
  kSideGlassPart,
  kTrimPart,      ///< Matt: plastic, grilles and the interior.
  kGlossPart,     ///< Chrome and polished black.
  kHeadLampPart,  ///< Whatever always glows.
  kTailLampPart,
  kBodyPartCount
};

struct CarBody : Asset {
  std::array<MeshPtr, kBodyPartCount> meshes;
  // On the right-hand side.
  Vec3 headLamp;
  Vec3 tailLamp;
  Vec3 exhaust;

  Vec3 driverEye;
  std::optional<Vec3> plate;  ///< The middle of the number plate's face.
};

/// Painted parts are mapped for vinyls alike on both sides of the car. u runs from the tail to the
/// nose, whose faces take the outer tenths; v is 0 on the centre line, 0.5 at the shoulder and 1
/// at the sill.
std::shared_ptr<CarBody> BuildCarBody(const CarShape& shape);

}  // namespace content
