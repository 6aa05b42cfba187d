/*
 * Paints cube maps by asking a function for the colour along the direction through each pixel's
 * centre. The two stock pictures are such functions, worked out from the direction alone, so the
 * faces meet without seams. Both treat directions below the horizon as floor and return early,
 * which leaves the later formulas a y of at least 0.
 */
#include "platform/render/cube_map.h"

#include "platform/math/rng.h"

namespace platform {
namespace {

constexpr int kStockSize = 128;

/// The direction through (s, t), each -1..1, of a face.
Vec3 FaceDirection(int face, float s, float t) {
  const std::array<Vec3, 6> directions = {
      {{1, -t, -s}, {-1, -t, s}, {s, 1, t}, {s, -1, -t}, {s, -t, 1}, {-s, -t, -1}}};
  return glm::normalize(directions[face]);
}

/// 1 where `value` is within `halfWidth` of `centre`, with a soft edge.
float Band(float value, float centre, float halfWidth) {
  // The limits run backwards, so nearer gives more: a half width of 0.1 is full up to 0.075, half
  // at 0.1 and gone at 0.125.
  return InverseLerp(halfWidth * 1.25f, halfWidth * 0.75f, std::abs(value - centre));
}

Color OutdoorsToward(Vec3 direction) {
  constexpr float kBlockDegrees = 12;
  if (direction.y < 0) {
    return Lerp(Color::Hex(0x55565c), Color::Hex(0x232428), -direction.y * 3);
  }
  // Seeding by direction gives all pixels of a 12 degree block the same building: yaws 0 and 11
  // both give seed 15. The height must be drawn before the shade, or the skyline changes.
  Rng block(static_cast<std::uint64_t>((YawOf(direction) + 180) / kBlockDegrees));
  if (direction.y < block.Range(0.02f, 0.24f)) {
    return Color::Hex(0x6d7482).Shaded(block.Range(0.55f, 1.15f));
  }
  const Color sky = Lerp(Color::Hex(0xf2f7ff, 0.9f), Color::Hex(0x6ea3ea), direction.y * 1.5f);
  // Spreads the clouds over a flat ceiling; the 0.35 keeps them finite at the horizon.
  const Vec2 overhead = Vec2(direction.x, direction.z) / (direction.y + 0.35f);
  const float cloud = std::sin(overhead.x * 3.1f + 2 * std::sin(overhead.y * 2.3f)) *
                      std::sin(overhead.y * 3.7f + 1);
  return Lerp(sky, kWhite.WithAlpha(0.8f), InverseLerp(0.35f, 0.8f, cloud));
}

Color StudioToward(Vec3 direction) {
  // An alpha of 0.2 makes a lamp shine 6.6 times as bright as its colour.
  constexpr Color kLamp{1, 0.98f, 0.95f, 0.2f};
  if (direction.y < 0) {
    return Lerp(Color::Hex(0x3c3f48), Color::Hex(0x1a1b20), -direction.y * 3);
  }
  const Vec2 ceiling = Vec2(direction.x, direction.z) / std::max(direction.y, 0.05f);
  const float strips = Band(Repeat(ceiling.x, 1.1f), 0.55f, 0.1f) * Band(ceiling.x, 0, 1.9f) *
                       Band(ceiling.y, 0, 1.8f);
  // One box in the middle of each quarter turn, at no more than 0.6 of a lamp's strength.
  const float boxes = Band(Repeat(YawOf(direction), 90), 45, 26) * Band(direction.y, 0.2f, 0.08f);
  const Color room = Lerp(Color::Hex(0x7d8596), Color::Hex(0x444956), direction.y * 1.6f);
  return Lerp(room, kLamp, std::max(strips, boxes * 0.6f));
}

}  // namespace

CubeMapPtr CubeMap::Paint(int size, const std::function<Color(Vec3)>& colorToward) {
  auto map = std::make_shared<CubeMap>();
  map->size = size;
  // Pixel centres, not edges: a size of 4 gives -0.75, -0.25, 0.25 and 0.75.
  const auto centreOf = [size](int pixel) { return (2.0f * pixel + 1) / size - 1; };
  for (int face = 0; face < 6; ++face) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Appending in this loop order puts pixel (x, y) at index y * size + x.
        map->faces[face].emplace_back(colorToward(FaceDirection(face, centreOf(x), centreOf(y))));
      }
    }
  }
  return map;
}

CubeMapPtr CubeMap::Outdoors() {
  return Paint(kStockSize, OutdoorsToward);
}

CubeMapPtr CubeMap::Studio() {
  return Paint(kStockSize, StudioToward);
}

}  // namespace platform
