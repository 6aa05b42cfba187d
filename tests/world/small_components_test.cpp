/*
 * Checks small world components on a bare runtime, without loading any game content. Each test
 * builds the few objects it needs, sets a component's public fields, runs some frames with `Wait`
 * and reads the result off the object. The expected numbers rest on frames of 1/60 s, so 0.05 s is
 * three frames. Where a component has several modes, a table of cases covers them in one test.
 */
#include "platform/outdoors/sky.h"
#include "platform/render/mesh_renderer.h"
#include "support/fixtures.h"
#include "world/small/car_effects.h"
#include "world/small/editors.h"
#include "world/small/mesh_from_height_map.h"
#include "world/small/object_helpers.h"
#include "world/small/widget_helpers.h"

namespace test {
namespace {

using namespace world;

class SmallComponentsTest : public RuntimeTest {};

TEST_F(SmallComponentsTest, AHeightMapLaysOneVertexAPixelAndTwoTrianglesACell) {
  GameObject& hills = GameObject::Create("Hills");
  hills.transform().SetPosition({10, 5, 20});
  MeshRenderer& renderer = hills.Add<MeshRenderer>();
  MeshFromHeightMap& terrain = hills.Add<MeshFromHeightMap>();
  Wait(0.05f);
  EXPECT_EQ(renderer.mesh, nullptr) << "nothing is built without a height map";

  // Three columns and two rows, so that a swap of the axes shows.
  terrain.HeightMap = std::make_shared<Texture>(3, 2);
  // The one coloured pixel sits in the last column of the last row, so just the last vertex should
  // rise.
  terrain.HeightMap->At(2, 1) = Color{1, 0, 0};
  terrain.RebuildTerrain = true;
  Wait(0.05f);
  EXPECT_FALSE(terrain.RebuildTerrain);
  ASSERT_NE(renderer.mesh, nullptr);
  const Mesh& mesh = *renderer.mesh;
  // Vertices are numbered row by row: index = row * 3 + column, so index 5 is column 2 of row 1.
  ASSERT_EQ(mesh.vertices.size(), 6u);
  // Column c and row r: x = 10 - 3/2 + r, z = 20 - 2/2 + c, and the height ignores the object's.
  EXPECT_EQ(mesh.vertices[0], Vec3(8.5f, 0, 19));
  EXPECT_EQ(mesh.vertices[2], Vec3(8.5f, 0, 21));
  EXPECT_EQ(mesh.vertices[5], Vec3(9.5f, 30, 21));
  // Row 1 gives 1/3 and not 1/2: here the row is divided by 3 as the column is, although there are
  // two rows.
  EXPECT_EQ(mesh.uvs[5], Vec2(2.0f / 3, 1.0f / 3));
  // Two cells of two triangles each: 3-0-4 and 0-1-4 fill the first, 4-1-5 and 1-2-5 the second.
  // The order of corners decides which side faces up, as the check on the normal shows.
  EXPECT_EQ(mesh.triangles, (std::vector<std::uint32_t>{3, 0, 4, 0, 1, 4, 4, 1, 5, 1, 2, 5}));
  EXPECT_GT(mesh.normals.at(0).y, 0) << "the surface faces up";
}

TEST_F(SmallComponentsTest, TheFadeInStopsAtFullAndTheFadeOutRemovesItsObjectOnceBelowZero) {
  GameObject& shown = Canvas::Create("shown").gameObject();
  auto& fadeIn = shown.Add<AlphaFaderClose>();
  fadeIn.widget = shown.Add<Image>();
  fadeIn.duration = 0.5f;
  GameObject& gone = Canvas::Create("gone").gameObject();
  auto& fadeOut = gone.Add<StartAlphaFaderUpdate>();
  fadeOut.widget = gone.Add<Image>();
  fadeOut.duration = 2;
  const Ref<GameObject> leaving = gone;

  // A quarter second is half of the fade-in's 0.5 s, hence an alpha of 0.5.
  Wait(0.25f);
  EXPECT_NEAR(fadeIn.widget->color.a, 0.5f, 0.04f);
  Wait(1.7f);
  EXPECT_EQ(fadeIn.widget->color.a, 1);
  ASSERT_TRUE(leaving) << "gone before its time";
  // 1.95 s of 2 s have passed, which leaves 1 - 1.95 / 2 = 0.025. The next 0.1 s takes it below
  // zero.
  EXPECT_NEAR(fadeOut.widget->color.a, 0.025f, 0.01f);
  Wait(0.1f);
  EXPECT_FALSE(leaving);
}

TEST_F(SmallComponentsTest, AShadowEditorEditsWhenCreatedAtItsStartOrOnlyWhenCalled) {
  const struct {
    bool useStart;
    bool callManually;
    bool editedWhenCreated;
    bool editedAtStart;
  } cases[] = {
      {false, false, true, true},
      {true, false, false, true},
      {false, true, false, false},
      {true, true, false, false},
  };
  // The table shows that `callManually` wins over `useStart`: with it set, neither creation nor
  // the first frames edit anything.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "useStart " << c.useStart << ", callManually " << c.callManually);
    GameObject& course = GameObject::Create("Course");
    MeshRenderer& mesh = course.AddChild("Ramp").Add<MeshRenderer>();
    MeshShadowEditor* editor = nullptr;
    {
      // The fields are set inside the scope because the check right after it expects an edit that
      // has already followed them.
      const BuildScope scope;
      editor = &course.Add<MeshShadowEditor>();
      editor->useStart = c.useStart;
      editor->callManually = c.callManually;
      editor->editCastingShadows = true;
      editor->castShadows = false;
    }
    EXPECT_EQ(!mesh.castShadows, c.editedWhenCreated);
    Wait(0.05f);
    EXPECT_EQ(!mesh.castShadows, c.editedAtStart);
    EXPECT_TRUE(mesh.receiveShadows) << "receiving is left alone unless asked";
    // A direct call has to work in all four modes, including those that have edited before.
    editor->EditRenderers();
    EXPECT_FALSE(mesh.castShadows);
    Destroy(course);
  }
}

TEST_F(SmallComponentsTest, TrafficHeadLightsShineFromSixInTheEveningToSixInTheMorning) {
  GameObject::Create("Sky").Add<Sky>().dayLengthMinutes = 0;
  GameObject& car = GameObject::Create("Traffic");
  auto& lights = car.Add<LightCarAICtrl>();
  lights.headLight = car.AddChild("HeadLight");
  // Both ends of the night belong to it: 18.0 and 6.0 are lit, while 17.9 and 6.1 are dark.
  for (const auto& [hour, on] : {std::pair{18.0f, true},
                                 {6.0f, true},
                                 {23.5f, true},
                                 {12.0f, false},
                                 {17.9f, false},
                                 {6.1f, false}}) {
    Sky::Instance->hour = hour;
    Wait(0.05f);
    EXPECT_EQ(lights.headLight->ActiveSelf(), on) << "at " << hour;
  }
}

TEST_F(SmallComponentsTest, ASpinnerOnItsOwnAxesTurnsEvenWhileTheGameStandsStill) {
  const struct {
    bool local;
    bool useUnscaledTime;
    bool turns;
  } cases[] = {{true, false, true}, {false, true, true}, {false, false, false}};
  // With the scale at 0 scaled time stands still, but `Wait` still runs its 60 frames. A spinner
  // that follows unscaled time thus turns 90 degrees in the second.
  Time::SetScale(0);
  for (const auto& c : cases) {
    GameObject& pivot = GameObject::Create("Pivot");
    auto& spinner = pivot.Add<RotateObject>();
    spinner.rot_speed_y = 90;
    spinner.local = c.local;
    spinner.useUnscaledTime = c.useUnscaledTime;
    Wait(1);
    // The absolute value leaves the direction of the turn open.
    EXPECT_NEAR(std::abs(DeltaAngle(0, pivot.transform().EulerAngles().y)), c.turns ? 90 : 0, 2)
        << "local " << c.local << ", unscaled " << c.useUnscaledTime;
  }
}

TEST_F(SmallComponentsTest, ABackgroundGrowsOnlyOnScreensTallerThanSixteenByNine) {
  // The scale is 16/9 divided by the screen's own ratio, but at least 1. For 1080x1920 that is
  // 1.778 / 0.5625 = 3.16, for 1024x768 it is 1.778 / 1.333 = 1.333, and 2400x1080 would give 0.8
  // and stays at 1.
  for (const auto& [size, scale] : {std::pair{Vec2(1080, 1920), 3.16f},
                                    {Vec2(1024, 768), 1.333f},
                                    {Vec2(1920, 1080), 1.0f},
                                    {Vec2(2400, 1080), 1.0f}}) {
    runtime.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    GameObject& background = GameObject::Create("Background");
    background.Add<ScalerBG>();
    Wait(0.05f);
    EXPECT_NEAR(background.transform().LocalScale().x, scale, 0.01f) << size.x << "x" << size.y;
    EXPECT_EQ(background.transform().LocalScale().z, 1);
  }
}

}  // namespace
}  // namespace test
