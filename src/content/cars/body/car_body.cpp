/*
 * Turns the right half of a body into whole meshes, one for each material. Each half is welded
 * first; paint, hood and roof are then mapped and shaded, and only after that is the half
 * mirrored, so both sides get the same mapping. The steering wheel and the plate's letters join
 * the trim after mirroring, because a mirror image would double the one and reverse the other.
 */
#include "content/cars/body/car_body.h"

#include <map>

#include "content/cars/body/bodywork.h"

namespace content {
namespace {

/// Merges vertices that are alike, which halves a dent's record and keeps dented paint smooth.
Mesh Welded(const Mesh& mesh) {
  // Rounds to whole steps, so positions count as alike at 0.2 mm and normals at a sixth: x =
  // 0.50004 and 0.5 both give 2500. Vertices on either side of a sharp crease have different
  // normals and stay apart.
  const auto grid = [](Vec3 v, float steps) {
    const glm::ivec3 whole = glm::round(v * steps);
    return std::tuple(whole.x, whole.y, whole.z);
  };
  const auto keyOf = [&](std::uint32_t i) {
    return std::tuple(grid(mesh.vertices[i], 5000), grid(mesh.normals[i], 6), mesh.colors[i].r);
  };
  Mesh welded;
  std::map<decltype(keyOf(0)), std::uint32_t> known;
  std::vector<std::uint32_t> indices;
  for (std::uint32_t i = 0; i < mesh.vertices.size(); ++i) {
    // The size is read before anything is added, so it is the index the new vertex will get. For a
    // vertex that is already known, `entry` leads to the earlier index instead.
    const auto [entry, added] = known.try_emplace(keyOf(i), welded.vertices.size());
    if (added) {
      welded.vertices.push_back(mesh.vertices[i]);
      welded.normals.push_back(mesh.normals[i]);
      welded.colors.push_back(mesh.colors[i]);
    }
    indices.push_back(entry->second);
  }
  for (const std::uint32_t index : mesh.triangles) {
    welded.triangles.push_back(indices[index]);
  }
  return welded;
}

/// Maps the paint for vinyls, and shades it towards the sills, where less of the sky reaches.
void FinishPaint(Mesh& mesh, const CarShape& shape) {
  constexpr float kEndShare = 0.1f;
  constexpr float kSillShade = 0.8f;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    const Vec3 point = mesh.vertices[i];
    const float below = InverseLerp(DeckHeight(shape, point.x, point.z), shape.sill, point.y);
    const float across = std::min(point.x / shape.HalfWidth() / 0.92f, 1.0f);
    const float onSide = glm::smoothstep(0.6f, 1.0f, across);
    const float along = InverseLerp(shape.TailZ(), shape.NoseZ(), point.z);
    // On an end face the height moves u through the outer tenth: at the foot of the nose, 0.9 +
    // 0.1 = 1. On the flank `onSide` is 1, so the height moves v instead, from 0.5 at the shoulder
    // to 1 at the sill.
    const float overEnd = kEndShare * below * (1 - onSide) * (point.z > 0 ? 1 : -1);
    mesh.uvs.emplace_back(Mix(kEndShare, 1 - kEndShare, along) + overEnd,
                          (across + below * onSide) / 2);
    // Squaring keeps the upper flank bright: halfway down the shade is 0.95, at the sill 0.8.
    mesh.colors[i] = mesh.colors[i].ToColor().Shaded(Mix(1.0f, kSillShade, below * below));
  }
}

void AddSteeringWheel(MeshBuilder& trim, const CarShape& shape, Vec3 eye) {
  const auto place = trim.At({eye.x, shape.cowl - 0.07f, eye.z + 0.55f}, Euler(-70, 0, 0));
  trim.SetColor(finish::kPlastic.color).Torus({}, 0.16f, 0.018f, 12, 3);
  trim.Box({}, {0.3f, 0.03f, 0.06f});
}

/// Writes KERB, each letter in one stroke on a grid two wide and four high.
void LetterPlate(MeshBuilder& trim, Vec3 center) {
  constexpr Vec3 kGrid{0.026f, 0.016f, 1};  // Metres.
  constexpr float kPitch = 3.4f;
  constexpr float kHalfStroke = 0.3f;
  const Outline letters[] = {{{0, 0}, {0, 4}, {0, 1.6f}, {2, 4}, {0.6f, 2.3f}, {2, 0}},
                             {{2, 4}, {0, 4}, {0, 2}, {1.6f, 2}, {0, 2}, {0, 0}, {2, 0}},
                             {{0, 0}, {0, 4}, {1.9f, 4}, {1.9f, 2}, {0, 2}, {0.9f, 2}, {2, 0}},
                             {{0, 2}, {2, 2}, {2, 0}, {0, 0}, {0, 4}, {1.7f, 4}, {1.7f, 2}}};
  const auto place = trim.At(center, {}, kGrid);
  trim.SetColor(finish::kCarbon.color);
  // Centres the word: the first letter's middle is at -1.5 x 3.4 = -5.1, and its left edge one
  // further out.
  Vec2 origin(-1 - 1.5f * kPitch, -2);
  for (const Outline& letter : letters) {
    for (std::size_t i = 1; i < letter.size(); ++i) {
      // Strokes run on by half their width at both ends, which fills the corners. Successive
      // points must differ, or there is no direction to normalise.
      const Vec3 along(glm::normalize(letter[i] - letter[i - 1]) * kHalfStroke, 0);
      const Vec3 left(-along.y, along.x, 0);
      const Vec3 from = Vec3(origin + letter[i - 1], 0) - along;
      const Vec3 to = Vec3(origin + letter[i], 0) + along;
      trim.Quad(from + left, to + left, to - left, from - left);
    }
    origin.x += kPitch;
  }
}

}  // namespace

std::shared_ptr<CarBody> BuildCarBody(const CarShape& shape) {
  Bodywork work(shape);
  work.Build();
  auto body = std::make_shared<CarBody>(work.result);
  // The seat was fitted in the right half, but the driver sits on the left.
  body->driverEye.x *= -1;
  for (int part = 0; part < kBodyPartCount; ++part) {
    Mesh half = Welded(*body->meshes[part]);
    // Relies on the order of BodyPart: a part inserted before kRoofPart would be mapped too.
    if (part <= kRoofPart) {
      FinishPaint(half, shape);
    }
    MeshBuilder whole;
    whole.Mirrored([&] { whole.Append(half); });
    if (part == kTrimPart) {
      AddSteeringWheel(whole, shape, body->driverEye);
      if (body->plate) {
        LetterPlate(whole, *body->plate);
      }
    }
    body->meshes[part] = whole.Build();
  }
  return body;
}

}  // namespace content
