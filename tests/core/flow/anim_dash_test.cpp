/*
 * Runs the mask animation with the game clock stopped and reads its progress from the padding,
 * which is 0 when the panel is fully open.
 */
#include "core/flow/anim_dash.h"

#include "core/the_manager.h"
#include "platform/ui/ui_tweens.h"
#include "support/fixtures.h"

namespace test {
namespace {

using namespace core;

class AnimDashTest : public RuntimeTest {
 protected:
  AnimDashTest() {
    // With a scale of 0, an animation that counted game time would never move.
    Time::SetScale(0);
    dash.rect = mask;
    dash.minusW = 100;
    dash.minusH = 50;
    dash.timeStepH = 0.5f;
    dash.timeStepW = 1;
  }

  GameObject& panel = Canvas::Create("panel").gameObject();
  RectMask& mask = panel.Add<RectMask>();
  AnimDash& dash = panel.Add<AnimDash>();
};

TEST_F(AnimDashTest, GrowsUpThenAcrossAndClosesTheOtherWayWhileTimeStandsStill) {
  dash.twoStep = true;
  dash.delayStart = 0.5f;
  dash.OpenAnim();
  Wait(0.4f);
  // Still in the delay: 860 is half of 1920 less minusW, and 490 is half of 1080 less minusH.
  EXPECT_EQ(mask.padding, Vec4(860, 490, 860, 490));
  Wait(0.35f);
  EXPECT_EQ(mask.padding.x, 860);
  // At 0.75 seconds the height step is 0.25 into its 0.5, so half of 490 is left.
  EXPECT_NEAR(mask.padding.y, 245, 35);
  Wait(0.75f);
  EXPECT_NEAR(mask.padding.z, 430, 35);
  EXPECT_EQ(mask.padding.w, 0);
  Wait(0.6f);
  EXPECT_EQ(mask.padding, Vec4(0));

  dash.CloseAnim();
  Wait(0.5f);
  EXPECT_NEAR(mask.padding.x, 430, 35);
  EXPECT_EQ(mask.padding.y, 0);
  Wait(1.1f);
  // Closing ends at the full 540, without taking off minusH, while the width still stops at 860.
  EXPECT_EQ(mask.padding, Vec4(860, 540, 860, 540));
}

TEST_F(AnimDashTest, WipesFromTheRightAndJumpsFromTheOtherSides) {
  dash.move = MoveFrom::right;
  dash.OpenAnim();
  // The padding starts at the full width; minusW plays no part here.
  EXPECT_EQ(mask.padding, Vec4(1920, 0, 0, 0));
  Wait(0.5f);
  EXPECT_NEAR(mask.padding.x, 960, 35);
  Wait(0.6f);
  dash.CloseAnim();
  Wait(1.1f);
  EXPECT_EQ(mask.padding, Vec4(0, 0, 1920, 0));

  dash.move = MoveFrom::left;
  dash.OpenAnim();
  Wait(0.9f);
  // After 0.9 of the 1 second nothing has moved yet; the whole change comes at the end.
  EXPECT_EQ(mask.padding, Vec4(0, 0, 1920, 0));
  Wait(0.2f);
  EXPECT_EQ(mask.padding, Vec4(0));
}

TEST_F(AnimDashTest, AStepWithoutTimeEndsOnTheFirstFrame) {
  // Zero time must not lead to a division by zero.
  dash.timeStepW = 0;
  dash.OpenAnim();
  runtime.Frame();
  EXPECT_EQ(mask.padding, Vec4(0));
}

TEST_F(AnimDashTest, ARestartPlaysOnlyTheTweenerOfItsKindAgain) {
  const CanvasGroup& group = panel.Add<CanvasGroup>();
  panel.Add<FadeTweener>();
  panel.Add<SizeTweener>().from = Vec3(3);
  Wait(1.1f);
  TheManager.AlphaTweener(panel);
  EXPECT_EQ(group.alpha, 0);
  Wait(0.5f);
  EXPECT_NEAR(group.alpha, 0.5f, 0.02f);
  // Had the size tweener restarted too, the scale would be on its way from 3 again.
  EXPECT_EQ(panel.transform().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace test
