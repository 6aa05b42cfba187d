/*
 * Lets a particle system run in game time and counts the living, then asks where a single particle
 * will be at a given age.
 */
#include "platform/render/particle_system.h"

#include "support/fixtures.h"

namespace test {
namespace {

class ParticleSystemTest : public RuntimeTest {
 protected:
  int Alive() const { return static_cast<int>(system.Particles().size()); }

  ParticleSystem& system = GameObject::Create("Smoke").Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, KeepsItsRateInGameTimeAndLeavesTheGamesNumbersAlone) {
  // A copy, so equal next draws show that emission took nothing from the game's generator.
  Rng untouched = Random();
  system.rateOverTime = 25;
  Wait(3);
  EXPECT_NEAR(Alive(), 25, 1);
  EXPECT_EQ(Random().Next(), untouched.Next());

  system.rateOverTime = -5;
  Time::SetScale(0);
  Wait(2);
  EXPECT_NEAR(Alive(), 25, 1);
  Time::SetScale(1);
  Wait(2);
  EXPECT_EQ(Alive(), 0);

  // The negative rate has left no debt.
  system.rateOverTime = 20;
  // Half a second at 20 gives 10. Had two seconds at -5 been carried over as a debt of 10, none
  // would show.
  Wait(0.5f);
  EXPECT_NEAR(Alive(), 10, 1);
}

TEST_F(ParticleSystemTest, ABurstPlaysOnceEachTimeItIsShown) {
  system.loop = false;
  system.rateOverTime = 0;
  system.burst = 30;
  system.maxParticles = 20;
  for (int showing = 0; showing < 2; ++showing) {
    Wait(0.5f);
    EXPECT_EQ(Alive(), 20);
    Wait(1);
    EXPECT_EQ(Alive(), 0);
    EXPECT_FALSE(system.IsPlaying());
    system.SetActive(false);
    system.SetActive(true);
  }
}

TEST_F(ParticleSystemTest, ParticlesStayBehindOnlyInWorldSpace) {
  system.coneAngle = 0;
  system.gravity = 10;
  system.transform().SetEulerAngles({0, 90, 0});
  for (const bool worldSpace : {true, false}) {
    system.worldSpace = worldSpace;
    system.transform().SetPosition({});
    system.Emit(1);
    system.transform().SetPosition({0, 0, 7});
    // The quarter turn aims it along +X, 1 m in its first second, while gravity drops it 10 × 1² /
    // 2 = 5 m.
    const Vec3 expected(1, -5, worldSpace ? 0 : 7);
    EXPECT_LT(glm::distance(system.PositionAt(system.Particles().back(), 1), expected), 1e-3f);
  }
}

}  // namespace
}  // namespace test
