/*
 * Checks the builders of meshes, pictures and noise against values worked out by hand. Solids are
 * judged by their enclosed volume, which goes wrong if a face is missing or turned inwards;
 * ribbons, painted edges and noise are compared at chosen points.
 */
#include <gtest/gtest.h>

#include "content/shapes/noise.h"
#include "content/shapes/outlines.h"
#include "content/shapes/painter.h"

namespace content {
namespace {

/// Positive, and right, only for a closed surface whose faces all point outwards.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
    const Vec3 a = mesh.vertices[mesh.triangles[i]];
    const Vec3 b = mesh.vertices[mesh.triangles[i + 1]];
    const Vec3 c = mesh.vertices[mesh.triangles[i + 2]];
    // The winding must agree with the stored normal; the small tolerance lets triangles without
    // area pass.
    EXPECT_GE(glm::dot(glm::cross(b - a, c - a), mesh.normals[mesh.triangles[i]]), -1e-6f);
    // The signed volume of the tetrahedron from the origin to this face. For a unit cube with a
    // corner at the origin, three faces give 0 and the other three 1/3 each, which makes 1.
    volume += glm::dot(a, glm::cross(b, c)) / 6;
  }
  return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsEvenWhenMirrored) {
  // An area of 3, which makes 6 over the length of 2 from 1 to 3.
  const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
  const Outline square{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
  const struct {
    const char* name;
    float volume;
    std::function<void(MeshBuilder&)> draw;
  } cases[] = {
      {"box", 6,
       [](MeshBuilder& b) {
         b.Box({3, 4, 5}, {1, 2, 3});
       }},
      {"bevel", 7.88f,
       [](MeshBuilder& b) {
         // The cube of 8 loses about 0.1 * 0.1 / 2 * 2 = 0.01 along each of its 12 edges, which
         // leaves 7.88.
         b.BevelBox({3, 4, 5}, Vec3(2), 0.1f);
       }},
      {"wedge", 3,
       [](MeshBuilder& b) {
         b.Wedge({3, 0, 5}, {1, 2, 3});
       }},
      {"cone", kPi,
       [](MeshBuilder& b) {
         b.Cone({3, 4, 5}, 1, 3, 64);
       }},
      {"ellipsoid", 8 * kPi,
       [](MeshBuilder& b) {
         b.Ellipsoid({3, 4, 5}, {1, 2, 3}, 64);
       }},
      {"torus", kPi * kPi,
       [](MeshBuilder& b) {
         b.Torus({3, 4, 5}, 2, 0.5f, 64, 64);
       }},
      {"rod", 5 * kPi,
       [](MeshBuilder& b) {
         // The ends are 3 and 4 apart on two axes, so the rod is 5 long.
         b.Rod({1, 0, 0}, {4, 4, 0}, 1, 64);
       }},
      {"upright beam", 4,
       [](MeshBuilder& b) {
         b.Beam({1, 0, 0}, {1, 2, 0}, {1, 2});
       }},
      {"extrusion", 6, [&](MeshBuilder& b) { b.Extrude(ell, 1, 3); }},
      {"prism", 6,
       [&](MeshBuilder& b) {
         // The same outline run backwards, since Prism takes the opposite winding to Extrude.
         b.Prism({ell.rbegin(), ell.rend()}, 1, 3);
       }},
      {"mitred sweep", 40,
       [&](MeshBuilder& b) {
         // The section of 4 along a path of 10. The mitre adds outside the corner what it takes
         // away inside.
         b.Sweep(square, {{0, 0, 0}, {0, 0, 5}, {5, 0, 5}}, {.closed = true, .capped = true});
       }},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    MeshBuilder builder;
    // Draws the shape and its mirror image, hence twice the volume. Mirroring reverses the
    // winding, and if that were not undone, the two halves would cancel out.
    builder.Mirrored([&] { shape.draw(builder); });
    EXPECT_NEAR(Volume(*builder.Build()), 2 * shape.volume, shape.volume * 0.02f);
  }
}

TEST(MeshBuilder, TiledRibbonRepeatsByDistanceAndPlacementsEndWithTheirScope) {
  MeshBuilder builder;
  { const auto far = builder.At({100, 0, 0}); }
  const MeshPtr road = builder.SetUvTile({4, 5}).Ribbon({{0, 0, 0}, {0, 0, 20}}, 4, 1).Build();
  // Had the placement above outlived its braces, the smallest x would be 99.
  EXPECT_EQ(road->bounds.min, Vec3(-1, 0, 0));
  for (std::size_t i = 0; i < road->vertices.size(); ++i) {
    EXPECT_EQ(road->normals[i], kUp);
    // One tile is 5 long, so v reaches 4 at the far end of the 20.
    EXPECT_EQ(road->uvs[i], Vec2((road->vertices[i].x + 1) / 4, road->vertices[i].z / 5));
  }
}

TEST(Painter, EdgesCoverPartOfAPixelWithoutDarkeningIt) {
  Painter painter(8, 8);
  painter.Polygon(RectOutline({-5, 0}, {2.5f, 4}), kRed).Rect({5.5f, 0}, {20, 4}, kGreen);
  const TexturePtr picture = painter.Finish();
  EXPECT_EQ(picture->At(0, 1), Color32(kRed));
  // The red ends at 2.5, halfway through pixel 2, so only alpha is halved and the colour stays
  // full red.
  EXPECT_EQ(picture->At(2, 1), Color32(kRed.WithAlpha(0.5f)));
  EXPECT_EQ(picture->At(5, 1), Color32(kGreen.WithAlpha(0.5f)));
  EXPECT_EQ(picture->At(1, 4).a, 0);
}

TEST(Noise, TilesAtItsPeriodAndFollowsItsSeed) {
  // The two points lie 4 apart on both axes, which is the period passed last; one is negative to
  // test wrapping below zero.
  EXPECT_FLOAT_EQ(FractalNoise({-0.25f, 1.5f}, 3, 7, 4), FractalNoise({3.75f, 5.5f}, 3, 7, 4));
  EXPECT_NE(Noise({0.3f, 0.3f}, 1), Noise({0.3f, 0.3f}, 2));
}

}  // namespace
}  // namespace content
