/*
 * Runs the sky through one whole day, frame by frame, and checks that its light changes smoothly,
 * keeps pointing downwards and switches between day and night twice.
 */
#include "platform/outdoors/sky.h"

#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "support/fixtures.h"

namespace test {
namespace {

using SkyTest = RuntimeTest;

TEST_F(SkyTest, ADayPassesWithoutAJumpInTheLight) {
  Sky& sky = GameObject::Create("Sky").Add<Sky>();
  sky.dayLengthMinutes = 1;
  // Direction times intensity lets the light turn quickly while it is dim, but not while it is
  // bright.
  const auto light = [&sky] { return sky.light->transform().Forward() * sky.light->intensity; };
  Vec3 before = light();
  std::vector<float> switches;
  // At 60 frames a second this is one minute, a full day here.
  for (int frame = 0; frame < 60 * 60; ++frame) {
    const bool wasDay = sky.IsDay();
    runtime.Frame();
    ASSERT_LT(glm::distance(light(), before), 0.03f) << "at " << sky.hour;
    ASSERT_LT(sky.light->transform().Forward().y, 0) << "at " << sky.hour;
    ASSERT_LT(sky.hour, 24);
    before = light();
    if (sky.IsDay() != wasDay) {
      switches.push_back(sky.hour);
    }
  }
  EXPECT_NEAR(sky.hour, 12, 0.05f);
  ASSERT_EQ(switches.size(), 2u);
  EXPECT_NEAR(switches[0], 19, 1);
  EXPECT_NEAR(switches[1], 6, 1);
}

}  // namespace
}  // namespace test
