#include "content/cars/body/car_body.h"

#include <map>

#include "content/cars/body/bodywork.h"

namespace content {
namespace {

/// Merges vertices that are alike, which halves a dent's record and keeps dented paint smooth.
Mesh Welded(const Mesh& mesh) {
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
    const float overEnd = kEndShare * below * (1 - onSide) * (point.z > 0 ? 1 : -1);
    mesh.uvs.emplace_back(Mix(kEndShare, 1 - kEndShare, along) + overEnd,
                          (across + below * onSide) / 2);
    mesh.colors[i] = mesh.colors[i].ToColor().Shaded(Mix(1.0f, kSillShade, below * below));
  }
}

}  // namespace

std::shared_ptr<CarBody> BuildCarBody(const CarShape& shape) {
  Bodywork work(shape);
  work.Build();
  auto body = std::make_shared<CarBody>(work.result);
  body->driverEye.x *= -1;
  for (int part = 0; part < kBodyPartCount; ++part) {
    Mesh half = Welded(*body->meshes[part]);
    if (part <= kRoofPart) {
      FinishPaint(half, shape);
    }
    MeshBuilder whole;
    whole.Mirrored([&] { whole.Append(half); });
    if (part == kTrimPart) {
      const Vec3 eye = body->driverEye;
      const auto place = whole.At({eye.x, shape.cowl - 0.07f, eye.z + 0.55f}, Euler(-70, 0, 0));
      whole.SetColor(finish::kPlastic.color).Torus({}, 0.16f, 0.018f, 10, 3);
      whole.Box({}, {0.3f, 0.03f, 0.06f});
    }
    body->meshes[part] = whole.Build();
  }
  return body;
}

}  // namespace content
