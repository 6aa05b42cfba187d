/*
 * Starts tweens and clips on one object, lets time pass with Wait and checks where the object is
 * and which callbacks have run.
 */
#include "platform/tween/animator.h"
#include "platform/tween/tweener.h"
#include "support/fixtures.h"

namespace test {
namespace {

class TweenTest : public RuntimeTest {
 protected:
  Transform& thing = GameObject::Create("thing").transform();
  int calls = 0;
};

TEST_F(TweenTest, StartsFromWhereItIsWhenItsDelayEndsAndGoesOnWhileHidden) {
  Tweens::Move(thing, {10, 0, 0}, 1).SetDelay(1).OnComplete([this] { ++calls; });
  thing.SetPosition({2, 0, 0});
  thing.SetActive(false);
  Wait(1.5f);
  // The tween starts from 2, read when the delay ends, so half time gives 2 + 0.75 * 8 = 8. A
  // start read at creation would give 7.5.
  EXPECT_NEAR(thing.Position().x, 8, 1e-3f) << "out-quad has gone three quarters at half time";
  Wait(1);
  EXPECT_EQ(thing.Position().x, 10);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, ANewMoveReplacesTheOldAndOnlyRealTweensRunWhileTimeStandsStill) {
  Tweens::MoveTo(thing, {10, 0, 0}, 2).OnComplete([this] { ++calls; });
  Tweens::MoveTo(thing, {0, 5, 0}, 1);
  thing.SetEulerAngles({0, 350, 0});
  Tweens::RotateTo(thing, {0, 30, 0}, 1).SetEase(Ease::kLinear).Real();
  Time::SetScale(0);
  Wait(0.5f);
  EXPECT_EQ(thing.Position(), Vec3());
  // From 350 to 30 is 40 degrees forward, so half way is 370, or 10. The long way round would pass
  // 190.
  EXPECT_NEAR(thing.EulerAngles().y, 10, 0.01f) << "the short way round";
  Time::SetScale(1);
  // Outlasts the replaced two-second move too, whose callback would have run by now if it were
  // still alive.
  Wait(3);
  EXPECT_EQ(thing.Position(), Vec3(0, 5, 0));
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, DiesWithItsTarget) {
  Tweens::Scale(thing, 2, 1).OnComplete([this] { ++calls; });
  Destroy(thing.gameObject());
  Wait(2);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, AClipFiresEachEventOnceAndHandsOverToTheNext) {
  Animator& animator = thing.gameObject().Add<Animator>();
  animator.Clip("Open").Move(thing, {}, kUp, 0, 0.5f).Event(0, [this] { ++calls; }).Then("Idle");
  animator.Clip("Idle").Event(0.25f, [this] { calls += 10; });
  animator.Play("Open");
  Wait(2);
  EXPECT_EQ(thing.Position(), kUp);
  // Opening adds 1 and idling adds 10, so 11 means that each event fired exactly once, the one at
  // time 0 included.
  EXPECT_EQ(calls, 11);
}

}  // namespace
}  // namespace test
