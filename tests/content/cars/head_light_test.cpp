// The car's head light, drawn offscreen on grey walls in the dark.
#include "content/content.h"
#include "platform/host/display.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "support/fixtures.h"

namespace test {
namespace {

constexpr float kHalf = 0.3f;  // Metres: half the side of a wall's panel.
constexpr float kDark = 0.4f;  // The two greys of a wall, side by side.
constexpr float kLight = 0.6f;
constexpr float kLampHeight = 0.7f;  // Metres, about that of a car's lamps.

/// A square that faces -z.
MeshPtr Panel() {
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices = {{-kHalf, -kHalf, 0}, {-kHalf, kHalf, 0}, {kHalf, kHalf, 0}, {kHalf, -kHalf, 0}};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
  return mesh;
}

float Brightest(Color c) {
  return std::max({c.r, c.g, c.b});
}

/// The lamp stands above the origin and shines along +z, with the camera just behind it.
class HeadLight : public RuntimeTest {
 protected:
  HeadLight() {
    content::RegisterContent();
    runtime.Resize(320, 180);
    display.emplace(Display::Kind::kOffscreen);
    Environment::Current().ambientSky = kBlack;
    Environment::Current().ambientGround = kBlack;
    camera.backgroundColor = kBlack;
    camera.transform().SetPosition({0, kLampHeight, -0.5f});
    Instantiate("Misc/HeadLight", Vec3(0, kLampHeight, 0))->SetActive(true);
  }

  /// A wall of two greys at that distance; gives how each is seen.
  std::pair<Color, Color> WallSeenAt(float metres) {
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().SetPosition({0, kLampHeight, metres});
    for (const auto& [x, grey] : {std::pair(-kHalf, kDark), std::pair(kHalf, kLight)}) {
      wall.AddChild("Panel", {x, 0, 0})
          .Add<MeshRenderer>(Panel(), MakeMaterial(Shading::kLit, Color(grey, grey, grey)));
    }
    runtime.Frame();
    display->Draw(RenderQuality::kMedium);
    const Texture picture = display->Picture();
    const auto seen = [&](float x) {
      const Vec3 pixel = camera.WorldToScreenPoint({x, kLampHeight, metres});
      return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).ToColor();
    };
    const std::pair<Color, Color> colours{seen(-kHalf), seen(kHalf)};
    Destroy(wall);
    return colours;
  }

  std::optional<Display> display;
  Camera& camera = GameObject::Create("Eye").Add<Camera>();
};

TEST_F(HeadLight, AWallRightAheadKeepsItsShadesAndOneFartherOnIsLitBrightly) {
  for (const float metres : {1.0f, 2.0f}) {
    SCOPED_TRACE(metres);
    const auto [dark, light] = WallSeenAt(metres);
    EXPECT_GT(Brightest(dark), 0.3f) << "lit at all";
    EXPECT_LT(Brightest(light), 0.98f) << "not white";
    EXPECT_GT(Brightest(light), Brightest(dark) + 0.1f) << "the two greys apart";
  }
  EXPECT_GT(Brightest(WallSeenAt(10).first), 0.8f);
}

}  // namespace
}  // namespace test
