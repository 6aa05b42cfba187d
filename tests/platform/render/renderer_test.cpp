// Probes the pixels of small scenes drawn offscreen.
#include <malloc.h>

#include "platform/host/display.h"
#include "platform/outdoors/sky.h"
#include "platform/render/camera.h"
#include "platform/render/cube_map.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/occluder.h"
#include "platform/render/projector.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui.h"
#include "support/fixtures.h"

namespace test {
namespace {

constexpr Color kBackground{0, 0, 1};
constexpr RenderQuality kQualities[] = {RenderQuality::kLow, RenderQuality::kMedium,
                                        RenderQuality::kHigh};

/// A level square that faces up.
MeshPtr Square(float half) {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
  mesh->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

/// A level square that faces up, cut into `cells` by `cells` squares.
MeshPtr Grid(float half, int cells) {
  auto mesh = std::make_shared<Mesh>();
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      // Lays out cells + 1 vertices each way, centred on the origin. Grid(1, 40) steps by 2 / 40 =
      // 0.05 m from -1 to 1, which makes 41 × 41 vertices.
      mesh->vertices.push_back(Vec3(column, 0, row) * (2 * half / cells) - Vec3(half, 0, half));
    }
  }
  for (int row = 0; row < cells; ++row) {
    for (int column = 0; column < cells; ++column) {
      // A row holds cells + 1 vertices, so the vertex one row on is that many indices later: with
      // 40 cells, row 1 starts at 41 and its neighbour above at 82. Squares share their corners,
      // and both triangles are wound as in Square, so they face up too.
      const auto corner = static_cast<std::uint32_t>(row * (cells + 1) + column);
      const auto above = corner + static_cast<std::uint32_t>(cells + 1);
      mesh->triangles.insert(mesh->triangles.end(),
                             {corner, above, above + 1, corner, above + 1, corner + 1});
    }
  }
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

float Brightness(Color c) {
  return (c.r + c.g + c.b) / 3;
}

// Allows each channel to be off by just under 0.03, some 7 steps of 255, which absorbs the
// rounding to 8 bits. Alpha is not compared.
testing::AssertionResult Near(Color seen, Color expected) {
  const Color off = seen - expected;
  if (std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.03f) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "saw " << seen.r << ", " << seen.g << ", " << seen.b;
}

/// A camera 10 m up looks straight down on the origin.
class RendererTest : public RuntimeTest {
 protected:
  RendererTest() {
    runtime.Resize(320, 180);
    display.emplace(Display::Kind::kOffscreen);
    camera.backgroundColor = kBackground;
  }

  GameObject& Place(Vec3 at, Quat rotation = {}) { return root.AddChild("Thing", at, rotation); }
  MeshRenderer& PlaceSquare(Vec3 at, float half, MaterialPtr material) {
    return Place(at).Add<MeshRenderer>(Square(half), std::move(material));
  }
  // Runs one frame of the game before drawing, so each call also moves the game on. The picture is
  // copied out here, and Seen reads that copy until the next Draw.
  RenderStats Draw(RenderQuality quality = RenderQuality::kMedium) {
    runtime.Frame();
    const RenderStats stats = display->Draw(quality);
    picture = display->Picture();
    return stats;
  }
  // Finds the pixel with the camera's present pose but reads the last picture drawn, so after
  // moving the camera a test has to draw again before it looks. The point must lie within the
  // picture.
  Color Seen(Vec3 world) const {
    const glm::ivec2 pixel = camera.WorldToScreenPoint(world);
    return picture.At(pixel.x, pixel.y).ToColor();
  }
  Color Redrawn(Vec3 world = {}) {
    Draw();
    return Seen(world);
  }

  // Optional so that a test can put a new display in its place part of the way through.
  std::optional<Display> display;
  GameObject& root = GameObject::Create("Root");
  // Has to stay below root, because members are initialised in the order they are declared and
  // Place adds to root. Pitched 90 degrees down, the camera has +Z towards the top of the picture
  // and +X to the right.
  Camera& camera = Place({0, 10, 0}, Euler(90, 0, 0)).Add<Camera>();
  Texture picture;
};

TEST_F(RendererTest, DrawsFrontFacesNearestOnTopWhereTheCameraSaysTheyAre) {
  PlaceSquare({3, 1, 2}, 1, MakeMaterial(Shading::kUnlit, kRed));
  PlaceSquare({3, 0, 2}, 2, MakeMaterial(Shading::kUnlit, kGreen));
  // A negative scale on one axis reverses the winding on screen, yet this square still shows its
  // front and has to be drawn. The next one is really turned over and has to vanish.
  PlaceSquare({-6, 0, 2}, 1, MakeMaterial(Shading::kUnlit)).transform().SetLocalScale({-1, 1, 1});
  PlaceSquare({-3, 0, -3}, 1, MakeMaterial(Shading::kUnlit)).transform().RotateLocal({180, 0, 0});
  for (const RenderQuality quality : kQualities) {
    Draw(quality);
    EXPECT_TRUE(Near(Seen({3, 1, 2}), kRed));
    // The green square starts at x = 1 and the red one at x = 2, 1 m higher. Seen from 10 m up,
    // the red edge falls on the ground at 2 × 10 / 9 = 2.2, so 1.4 is still clear of it.
    EXPECT_TRUE(Near(Seen({1.4f, 0, 0.4f}), kGreen));
    EXPECT_TRUE(Near(Seen({-6, 0, 2}), kWhite)) << "mirrored";
    EXPECT_TRUE(Near(Seen({-3, 0, -3}), kBackground)) << "seen from behind";
  }
  const Vec3 pixel = camera.WorldToScreenPoint({3, 1, 2});
  // The middle of a 320 by 180 picture is at 160, 90. The point lies right of it and further along
  // +Z, so both being greater shows that screen y counts upwards.
  EXPECT_GT(pixel.x, 160);
  EXPECT_GT(pixel.y, 90);
  const Ray ray = camera.ScreenPointToRay(pixel);
  EXPECT_LT(AngleBetween(ray.direction, Vec3(3, 1, 2) - ray.origin), 0.1f);
}

TEST_F(RendererTest, TheHighLevelSmoothsEdgesOnlyForACameraThatMayBeMultisampled) {
  // Turned by 30 degrees so that its edges cut across pixels; edges in line with the pixel rows
  // could leave nothing to blend.
  PlaceSquare({}, 3, MakeMaterial(Shading::kUnlit)).transform().RotateLocal({0, 30, 0});
  const auto blended = [&] {
    Draw(RenderQuality::kHigh);
    return std::ranges::count_if(picture.pixels, [](Color32 pixel) {
      return !Near(pixel.ToColor(), kWhite) && !Near(pixel.ToColor(), kBackground);
    });
  };
  EXPECT_GT(blended(), 20);
  camera.multisample = false;
  EXPECT_EQ(blended(), 0);
}

TEST_F(RendererTest, LeavesOutWhatIsHiddenMaskedTooFarOrOutOfSight) {
  const MaterialPtr white = MakeMaterial(Shading::kUnlit);
  PlaceSquare({}, 1, white).SetActive(false);
  // The camera is 10 m away, so a limit of 9 leaves this square out for being too far, and a least
  // distance of 11 leaves out the next for being too near.
  PlaceSquare({}, 1, white).maxDistance = 9;
  PlaceSquare({}, 1, white).minDistance = 11;
  PlaceSquare({}, 1, white).gameObject().layer = 4;
  PlaceSquare({40, 0, 0}, 1, white);
  Destroy(PlaceSquare({}, 1, white).gameObject());
  camera.cullingMask = ~(1u << 4);
  EXPECT_EQ(Draw(RenderQuality::kLow).triangles, 0);

  // Of one long mesh, only the stretch in sight is drawn.
  const MeshPtr road = PlaceSquare({}, 1, white).mesh;
  // Adds 999 copies of the first square, four vertices apart in the indices. Copy n is shifted by
  // 4n / 2 = 2n metres, just the width of a square, so they join into a strip of 2,000 triangles
  // almost 2 km long, of which fewer than 200 may be drawn.
  for (std::uint32_t first = 4; first < 4000; first += 4) {
    for (int corner = 0; corner < 6; ++corner) {
      road->triangles.push_back(road->triangles[corner] + first);
    }
    for (int corner = 0; corner < 4; ++corner) {
      road->vertices.push_back(road->vertices[corner] + kRight * (first / 2.0f));
    }
  }
  road->RecalculateBounds();
  EXPECT_LT(Draw(RenderQuality::kLow).triangles, road->TriangleCount() / 10);
  EXPECT_TRUE(Near(Seen({9, 0, 0}), kWhite));
}

TEST_F(RendererTest, OfAMeshThatGoesToAndFroOnlyTheStretchesInSightAreDrawnInFewCalls) {
  // Stretches of small squares in one mesh, which lie by turns under the camera and 100 m away.
  const auto toAndFro = [](const std::vector<int>& stretches) {
    auto mesh = std::make_shared<Mesh>();
    for (std::size_t stretch = 0; stretch < stretches.size(); ++stretch) {
      const float away = stretch % 2 == 0 ? 0 : 100;
      for (int square = 0; square < stretches[stretch]; ++square) {
        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        // Squares 0.1 m wide run in a line from x = -2, so a stretch of 32 ends at 1.2. The
        // stretches under the camera lie on top of one another, which does not matter as triangles
        // are counted and not pixels.
        const Vec3 at(away + 0.1f * static_cast<float>(square) - 2, 0, 0);
        for (const Vec3 corner :
             {Vec3(0, 0, 0), Vec3(0, 0, 0.1f), Vec3(0.1f, 0, 0.1f), Vec3(0.1f, 0, 0)}) {
          mesh->vertices.push_back(at + corner);
        }
        mesh->triangles.insert(mesh->triangles.end(),
                               {first, first + 1, first + 2, first, first + 2, first + 3});
      }
    }
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
  };
  struct Case {
    std::vector<int> stretches;  // Squares in each.
    int triangles;
    int drawCalls;
  };
  // Two triangles to a square: the first mesh keeps 2 × 32 squares of its 128, hence 128 triangles
  // in two calls. The second draws all 62 squares, 124 triangles, the 2 far ones included, to stay
  // within one call.
  const Case cases[] = {
      {{32, 32, 32, 32}, 128, 2},  // Long hops away: those stretches are left out.
      {{30, 2, 30}, 124, 1},       // A short hop is drawn rather than cut out of the call.
  };
  MeshRenderer& renderer = PlaceSquare({}, 1, MakeMaterial(Shading::kUnlit));
  for (const Case& c : cases) {
    renderer.mesh = toAndFro(c.stretches);
    const RenderStats drawn = Draw(RenderQuality::kLow);
    EXPECT_EQ(drawn.triangles, c.triangles) << c.stretches.size();
    EXPECT_EQ(drawn.drawCalls, c.drawCalls) << c.stretches.size();
    EXPECT_TRUE(Near(Seen({-1.95f, 0, 0.05f}), kWhite));
  }
}

TEST_F(RendererTest, AnOccluderLeavesOutOnlyWhatItHidesWhole) {
  // A solid box 2 to 4 m up, under a lid that is drawn: from 10 m up it hides the ground out to
  // about 5 m from the middle.
  const int empty = Draw().triangles;
  GameObject& solid = Place({});
  // The box reaches 3 m out to each side. Its top edge is 6 m below the eye, so the line of sight
  // past it meets the ground at 3 × 10 / 6 = 5 m.
  solid.Add<Occluder>().boxes = {glm::translate(Mat4(1), {0, 3, 0}) *
                                 glm::scale(Mat4(1), {3, 1, 3})};
  // Lies 5 cm above the box and reaches 10 cm past it, so the box does not hide it. It covers the
  // ground out to 3.1 × 10 / 5.95 = 5.2 m, which is why the green is looked for at 5.8 below.
  PlaceSquare({0, 4.05f, 0}, 3.1f, MakeMaterial(Shading::kUnlit, kRed));
  const MaterialPtr green = MakeMaterial(Shading::kUnlit, kGreen);
  PlaceSquare({}, 1, green);
  PlaceSquare({-2.5f, 0, 2.5f}, 1.5f, green);
  const int hidden = Draw().triangles;
  EXPECT_EQ(hidden, empty + 2) << "only the lid";

  PlaceSquare({5, 0, 0}, 1, green);                             // Peeks out past the lid's edge.
  PlaceSquare({0, 5, 0}, 0.5f, MakeMaterial(Shading::kUnlit));  // Nearer than the box.
  EXPECT_EQ(Draw().triangles, hidden + 4);
  EXPECT_TRUE(Near(Seen({5.8f, 0, 0}), kGreen));
  EXPECT_TRUE(Near(Seen({0, 5, 0}), kWhite));
  EXPECT_TRUE(Near(Seen({2, 4.05f, 0}), kRed));

  // From inside the box it hides nothing. Where it reaches behind the eye, the part in front still
  // hides what lies wholly behind that.
  const auto withAndWithout = [&](Vec3 eye) {
    // Both counts are taken from the same eye, with nothing but the occluder switched between
    // them. The lid is an object of its own and stays in both.
    camera.transform().SetPosition(eye);
    const int with = Draw().triangles;
    solid.SetActive(false);
    const int without = Draw().triangles;
    solid.SetActive(true);
    return std::pair(with, without);
  };
  const auto [inside, insideUnhidden] = withAndWithout({0, 3, 0});
  EXPECT_EQ(inside, insideUnhidden);
  EXPECT_GT(inside, empty);
  PlaceSquare({1.2f, 0, 0}, 0.2f, green);
  // The eye is 0.5 m beside the box and 1 m above its underside, so sight past the lower edge
  // moves 0.5 m inwards for each metre down and lands at x = 3.5 - 1.5 = 2. The new square ends at
  // 1.4 and the middle one at 1: both are hidden, two triangles each.
  const auto [beside, besideUnhidden] = withAndWithout({3.5f, 3, 0});
  EXPECT_EQ(beside, besideUnhidden - 4) << "the new square and what is in sight of the middle one";
}

TEST_F(RendererTest, ChangedMeshesAndTexturesShowAndOutliveTheirContext) {
  const auto texture = std::make_shared<Texture>(2, 2, kRed);
  const MeshPtr mesh = PlaceSquare({}, 1, MakeMaterial(Shading::kUnlit, kWhite, texture)).mesh;
  EXPECT_TRUE(Near(Redrawn(), kRed));

  std::ranges::fill(texture->pixels, kGreen);
  // The pixels were changed in place behind the same pointer. The step in revision marks the
  // change, and the next draw must not go on showing the red copy.
  ++texture->revision;
  for (Vec3& vertex : mesh->vertices) {
    vertex.x += 4;
  }
  mesh->RecalculateBounds();
  EXPECT_TRUE(Near(Redrawn(), kBackground));
  EXPECT_TRUE(Near(Seen({4, 0, 0}), kGreen));

  // emplace destroys the old display before it builds the new one. The texture and mesh live on,
  // and have to reach the new context without being changed again.
  display.emplace(Display::Kind::kOffscreen);
  EXPECT_TRUE(Near(Redrawn({4, 0, 0}), kGreen));
}

TEST_F(RendererTest, AMeshThatOnlyTheRendererReadsIsHeldByItAloneOnceDrawn) {
  const MeshPtr mesh = PlaceSquare({}, 1, MakeMaterial(Shading::kUnlit, kRed)).mesh;
  mesh->keepArrays = false;
  EXPECT_TRUE(Near(Redrawn(), kRed));
  // Capacity and not size, since a cleared vector keeps its memory. The bounds have to survive,
  // and the second draw has to manage without the arrays.
  for (const std::size_t room : {mesh->vertices.capacity(), mesh->normals.capacity(),
                                 mesh->uvs.capacity(), mesh->triangles.capacity()}) {
    EXPECT_EQ(room, 0u);
  }
  EXPECT_FALSE(mesh->bounds.Empty());
  EXPECT_TRUE(Near(Redrawn(), kRed));
}

TEST_F(RendererTest, TheSunCastsShadowsOnlyWhereItIsAskedTo) {
  // Shines 45 degrees downwards along +X, so the roof 4 m up throws its shadow 4 m to the side, on
  // x = 4. The ground at x = -4 is lit and just as far from the camera, which makes it the measure
  // to compare with.
  Light& sun = Place({}, Euler(45, 90, 0)).Add<Light>();
  sun.shadows = LightShadows::kSoft;
  MeshRenderer& ground = PlaceSquare({}, 20, MakeMaterial(Shading::kLit, kGrey));
  MeshRenderer& roof = PlaceSquare({0, 4, 0}, 1, ground.material);
  const auto shade = [&](RenderQuality quality = RenderQuality::kMedium) {
    Draw(quality);
    return Brightness(Seen({-4, 0, 0})) - Brightness(Seen({4, 0, 0}));
  };
  for (const RenderQuality quality : kQualities) {
    EXPECT_GT(shade(quality), 0.15f);
  }
  // Either setting alone has to remove the shadow. Each is put back afterwards, so the next case
  // starts with both on.
  for (bool* setting : {&roof.castShadows, &ground.receiveShadows}) {
    *setting = false;
    EXPECT_NEAR(shade(), 0, 0.01f);
    *setting = true;
  }
  sun.shadows = LightShadows::kNone;
  EXPECT_NEAR(shade(), 0, 0.01f);
}

TEST_F(RendererTest, AFinelyCutCasterCastsTheSameShadowFromACoarseCopyWhereTheMapIsCoarse) {
  constexpr int kCells = 40;  // 3,200 triangles on 2 m.
  constexpr float kDetail = 0.1f;
  Light& sun = Place({}, Euler(45, 90, 0)).Add<Light>();
  sun.shadows = LightShadows::kSoft;
  MeshRenderer& ground = PlaceSquare({}, 20, MakeMaterial(Shading::kLit, kGrey));
  // With the ground casting nothing, the roof is the one caster, and a change in the triangle
  // count can be put down to its copy in the shadow map.
  ground.castShadows = false;
  MeshRenderer& roof = Place({0, 4, 0}).Add<MeshRenderer>(Grid(1, kCells), ground.material);
  roof.receiveShadows = false;
  const auto drawn = [&](RenderQuality quality) {
    const int triangles = Draw(quality).triangles;
    EXPECT_GT(Brightness(Seen({-4, 0, 0})) - Brightness(Seen({4, 0, 0})), 0.15f);
    return triangles;
  };
  const int whole = drawn(RenderQuality::kMedium);
  const int wholeOnHigh = drawn(RenderQuality::kHigh);
  roof.shadowDetail = kDetail;
  // The count must fall by more than 1,600, half of the roof's 3,200 triangles, while the lambda
  // still checks that the shadow is there.
  EXPECT_LT(drawn(RenderQuality::kMedium), whole - kCells * kCells);
  // The high level's map has texels half as large: there the coarse copy would show.
  EXPECT_EQ(drawn(RenderQuality::kHigh), wholeOnHigh);
}

TEST_F(RendererTest, LampsProjectorsAndGlowShowInTheDark) {
  // Without ambient light the lit ground is black wherever no lamp reaches. The spot hangs 2 m up,
  // so a point 2 m to the side is 45 degrees off its axis and has to stay dark.
  Environment::Current().ambientSky = kBlack;
  PlaceSquare({}, 20, MakeMaterial(Shading::kLit));
  Place({-6, 2, 0}, Euler(90, 0, 0)).Add<Light>().type = LightType::kSpot;
  GameObject& car = Place({6, 0, 0});
  car.AddChild("Led", kUp, Euler(90, 0, 0)).Add<Projector>().material =
      MakeMaterial(Shading::kAdditive, kGreen);
  car.AddChild("Sill", {0, 0.1f, 1}).Add<MeshRenderer>(Square(0.3f), MakeMaterial(Shading::kLit));
  const MaterialPtr brake = MakeMaterial(Shading::kSelfIlluminated, {0.4f, 0, 0});
  PlaceSquare(kUp, 1, brake);

  EXPECT_TRUE(Near(Redrawn(), {0.4f, 0, 0}));
  EXPECT_GT(Brightness(Seen({-6, 0, 0})), 0.8f);
  EXPECT_TRUE(Near(Seen({-6, 0, 2}), kBlack)) << "outside the cone";
  EXPECT_TRUE(Near(Seen({6, 0, 0}), kGreen));
  EXPECT_TRUE(Near(Seen({6, 0.1f, 1}), kBlack)) << "on the projector's own car";
  // The glow is the colour times the intensity: 0.4 × 2 = 0.8.
  brake->SetFloat("_Intensity", 2);
  EXPECT_TRUE(Near(Redrawn(), {0.8f, 0, 0}));
}

TEST_F(RendererTest, PaintTakesItsVinylAndReflectsMoreWhenSoftMetallicOrGlancing) {
  const MaterialPtr paint = MakeMaterial(Shading::kCarPaint, kYellow);
  // Magenta in every direction, so a reflection adds red and blue but no green. On yellow paint,
  // red less green and the amount of blue therefore measure how much is reflected, whichever way
  // the surface mirrors.
  paint->SetTexture("_Cube", CubeMap::Paint(8, [](Vec3) { return kMagenta; }));
  paint->SetFloat("_ReflectStrength1", 0);
  PlaceSquare({}, 3, paint);
  const Color matt = Redrawn();

  paint->SetFloat("_Metallic", 1);
  EXPECT_GT(Redrawn().r - Redrawn().g, matt.r - matt.g + 0.2f);
  paint->SetFloat("_Metallic", 0);

  paint->SetTexture("_MainTex", std::make_shared<Texture>(2, 2, kWhite));
  paint->SetColor("_OverlayColor", kGreen);
  EXPECT_LT(Redrawn().r, 0.05f);
  // An overlay without alpha must leave the bare paint, so the result has to match the picture
  // taken before there was any vinyl.
  paint->SetColor("_OverlayColor", kGreen.WithAlpha(0));
  EXPECT_TRUE(Near(Redrawn(), matt));

  paint->SetFloat("_ReflectStrength1", 1);
  const float headOn = Redrawn().b;
  EXPECT_GT(headOn, matt.b + 0.1f);
  // Now 1 m up and 6 m back, the camera meets the origin at about 9 degrees to the surface instead
  // of head on.
  camera.transform().SetPose({0, 1, -6}, {});
  EXPECT_GT(Redrawn().b, headOn + 0.1f);
}

TEST_F(RendererTest, TheFarGroundMeltsIntoTheSkyAtEveryHour) {
  Sky& sky = root.Add<Sky>();
  PlaceSquare({}, 400, MakeMaterial(Shading::kLit, kGreen));
  camera.transform().SetPose({0, 30, 0}, {});
  // The ground reaches 400 m but is cut off at 300. The point at 280 is thus the last of the
  // ground, while looking towards 330 shows sky; the two must match. At 60 m the ground has to
  // keep its own green, even at midnight.
  camera.farClip = 300;
  for (const float hour : {0.0f, 6.0f, 12.0f}) {
    sky.hour = hour;
    const Color farGround = Redrawn({0, 0, 280});
    EXPECT_NEAR(Brightness(farGround), Brightness(Seen({0, 0, 330})), 0.05f) << hour;
    EXPECT_LT(Seen({0, 0, 60}).b, 0.05f) << hour;
    EXPECT_GT(Seen({0, 0, 60}).g, 0.3f) << hour;
  }
}

TEST_F(RendererTest, ADisabledCameraLeavesItsLastPictureBlurred) {
  const MaterialPtr material = MakeMaterial(Shading::kUnlit, kRed);
  PlaceSquare({}, 3, material);
  // The square ends at x = 3, so this point is 15 cm out on the background. Red can reach it only
  // through the blur.
  const Vec3 justOutside(3.15f, 0, 0);
  EXPECT_TRUE(Near(Redrawn(justOutside), kBackground));

  camera.gameObject().Add<BlurEffect>().blurSize = 10;
  camera.SetEnabled(false);
  EXPECT_GT(Redrawn(justOutside).r, 0.1f);
  // The change must not show while the camera is off, because the held picture is red. It appears
  // once the camera draws again.
  material->color = kGreen;
  EXPECT_TRUE(Near(Redrawn(), kRed));
  camera.SetEnabled(true);
  EXPECT_TRUE(Near(Redrawn(), kGreen));
}

/// Bytes that the allocator has handed out, the driver's pictures among them.
std::size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  // glibc counts blocks from its ordinary heap and blocks mapped straight from the system
  // separately. Large pictures commonly fall in the second group, so both are added.
  return heap.uordblks + heap.hblkhd;
}

/// Whether the allocator says how much it has handed out: a sanitizer's does not.
bool HeapCounted() {
  return HeapInUse() > 0;
}

TEST_F(RendererTest, ThePicturesThatAPauseNeedsAreGivenBackWhenPlayResumes) {
  if (!HeapCounted()) {
    GTEST_SKIP() << "The allocator does not say how much is in use";
  }
  runtime.Resize(1280, 720);
  display.emplace(Display::Kind::kOffscreen);
  PlaceSquare({}, 3, MakeMaterial(Shading::kUnlit, kRed));
  BlurEffect& blur = camera.gameObject().Add<BlurEffect>();
  blur.blurSize = 10;
  blur.SetEnabled(false);
  Draw();
  camera.SetEnabled(false);
  blur.SetEnabled(true);
  Draw();
  Draw();
  const std::size_t paused = HeapInUse();
  camera.SetEnabled(true);
  blur.SetEnabled(false);
  Draw();
  // The held picture is a screenful of colour and depth, and so is the stage before the blur.
  constexpr std::size_t kScreenfulOfColourAndDepth = 1280 * 720 * 8;
  // The fall has to exceed one and a half screenfuls, about 11 MB, so giving back just one of the
  // two is not enough. Adding on the left avoids a subtraction, which would wrap round in unsigned
  // sizes if the heap had grown.
  EXPECT_LT(HeapInUse() + kScreenfulOfColourAndDepth * 3 / 2, paused);
}

TEST_F(RendererTest, ANewSceneCompilesItsOwnShadersAndLetsGoOfTheLastOnes) {
  if (!HeapCounted()) {
    GTEST_SKIP() << "The allocator does not say how much is in use";
  }
  // Held here, the meshes and materials keep their copies in the driver through the change.
  const MeshPtr square = Square(1);
  std::vector<MaterialPtr> materials;
  for (const Shading shading : {Shading::kLit, Shading::kUnlit, Shading::kSelfIlluminated,
                                Shading::kCarPaint, Shading::kGlass, Shading::kAdditive}) {
    materials.push_back(MakeMaterial(shading, kRed));
    // The size after the push runs from 1 to 6, which sets the squares at x = -2 to 3, in sight,
    // so that each shading is really drawn before the heap is measured.
    Place({std::ssize(materials) - 3.0f, 0, 0}).Add<MeshRenderer>(square, materials.back());
  }
  Draw();
  const std::size_t before = HeapInUse();
  Scenes::Add("Bare", 1, [] {
    GameObject::Create("Root").AddChild("Eye", {0, 10, 0}, Euler(90, 0, 0)).Add<Camera>();
  });
  Scenes::Load("Bare");
  Draw();  // Opens it.
  Draw();
  // The driver holds more than a third of a megabyte for the simplest shader.
  constexpr std::size_t kShader = 350'000;
  // Six materials at 350,000 bytes each: at least 2.1 MB must have gone.
  EXPECT_LT(HeapInUse() + materials.size() * kShader, before);
}

TEST_F(RendererTest, ReplacedPicturesAndCubeMapsAreGivenBack) {
  if (!HeapCounted()) {
    GTEST_SKIP() << "The allocator does not say how much is in use";
  }
  const MaterialPtr paint = MakeMaterial(Shading::kCarPaint, kRed);
  // Hides the fixture's member of the same name within this test; Draw still fills the member.
  const MaterialPtr picture = MakeMaterial(Shading::kUnlit, kWhite);
  PlaceSquare({-2, 0, 0}, 1, paint);
  PlaceSquare({2, 0, 0}, 1, picture);
  const auto replace = [&] {
    paint->cube = CubeMap::Studio();
    picture->texture = std::make_shared<Texture>(256, 256, kGreen);
    Draw();
  };
  // One round before measuring, so that the first set of pictures is already part of the starting
  // figure.
  replace();
  const std::size_t before = HeapInUse();
  // If nothing were given back, 30 rounds of 0.8 MB would add some 24 MB, far beyond the 1 MB
  // allowed.
  constexpr int kTimes = 30;
  for (int i = 0; i < kTimes; ++i) {
    replace();
  }
  // Each cube map holds 0.5 MB in the driver, and each picture 0.3 MB.
  EXPECT_LT(HeapInUse(), before + 1'000'000);
}

TEST_F(RendererTest, AWidgetShowsACamerasTargetWhichIsRedrawnAtItsOwnRate) {
  // Stands 100 m to the side, so the main camera sees the map's square through the widget and not
  // directly.
  Camera& map = Place({100, 10, 0}, Euler(90, 0, 0)).Add<Camera>();
  map.targetTexture = MakeRenderTarget(32, 32);
  map.redrawInterval = 3;
  const MaterialPtr material = MakeMaterial(Shading::kUnlit, kRed);
  // Covers z from -2 to 42, so the map camera has red in the upper part of its picture and
  // background at the bottom. A flipped target would swap the two.
  PlaceSquare({100, 0, 20}, 22, material);
  auto& image = GameObject::Create<RectTransform>("Map", Canvas::Create("Hud").gameObject());
  image.Get<RectTransform>()->SetSize({1080, 1080});
  image.Add<Image>().sprite = Sprite::Picture(map.targetTexture);

  EXPECT_TRUE(Near(Redrawn({0, 0, 4}), kRed));
  EXPECT_TRUE(Near(Seen({0, 0, -4}), map.backgroundColor)) << "upside down";
  material->color = kGreen;
  // With an interval of 3, the first frame filled the target red. This frame and the one after it
  // still show that, and the fourth brings the green.
  Draw();
  EXPECT_TRUE(Near(Redrawn(), kRed));
  EXPECT_TRUE(Near(Redrawn(), kGreen));

  material->color = kWhite;
  // Draws the target at once, outside its interval. Switched off afterwards, the camera leaves
  // that picture in place for the widget.
  map.Render();
  map.SetEnabled(false);
  EXPECT_TRUE(Near(Redrawn(), kWhite));
}

TEST_F(RendererTest, AmbientOcclusionDarkensCreasesAndLeavesFlatGroundAlone) {
  const MaterialPtr white = MakeMaterial(Shading::kUnlit);
  PlaceSquare({}, 20, white);
  // Stood upright at z = 2 to face the camera, it forms a crease with the ground. Both are unlit
  // white, so any darkening comes from the effect.
  PlaceSquare({0, 0, 2}, 20, white).transform().RotateLocal({-90, 0, 0});
  camera.transform().SetPose({0, 3, -4}, Euler(30, 0, 0));
  camera.gameObject().Add<AmbientOcclusionEffect>().radius = 1;
  for (const RenderQuality quality : kQualities) {
    Draw(quality);
    // This point is 5 cm from the wall. The one below is 3 m away, well outside the radius of 1,
    // and must stay white.
    EXPECT_LT(Brightness(Seen({0, 0, 1.95f})), 0.85f);
    EXPECT_TRUE(Near(Seen({0, 0, -1}), kWhite));
  }
}

}  // namespace
}  // namespace test
