/*
 * Checks that a screenshot has the launched screen's size and that asking for statistics restarts
 * the frame count.
 */
#include <stb_image.h>

#include "platform/base/json.h"
#include "support/play.h"

namespace test {
namespace {

using ScreenshotTest = PlayTest;

TEST_F(ScreenshotTest, ShotWritesTheScreenAndStatsCountsTheFramesSinceItWasLastAsked) {
  options.runtime.screenWidth = 322;
  options.runtime.screenHeight = 181;
  Launch("Workbench");
  const std::string file = saveDir.Path() / "a shot.png";
  Do("shot " + file);
  glm::ivec2 size;
  ASSERT_TRUE(stbi_info(file.c_str(), &size.x, &size.y, nullptr));
  EXPECT_EQ(size, glm::ivec2(322, 181));
  EXPECT_FALSE(Try("shot " + file + "/no folder.png"));

  // This answer is dropped, as it only restarts the count; half a second at 60 frames a second
  // then gives 30.
  Do("stats");
  Wait(0.5f);
  const Json stats = Json::parse(Do("stats"));
  EXPECT_EQ(stats["frames"].get<int>(), 30);
  EXPECT_GT(stats["triangles"].get<int>(), 100);
}

}  // namespace
}  // namespace test
