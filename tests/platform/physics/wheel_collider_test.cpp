#include "platform/physics/wheel_collider.h"

#include "support/fixtures.h"

namespace test {
namespace {

/// A bare cart, without any of a vehicle's helpers, on a floor of triangles.
class WheelColliderTest : public RuntimeTest {
 protected:
  WheelColliderTest() {
    const auto floor = std::make_shared<Mesh>();
    floor->vertices = {{-500, 0, -500}, {-500, 0, 500}, {500, 0, 500}, {500, 0, -500}};
    floor->triangles = {0, 1, 2, 0, 2, 3};
    GameObject::Create("floor").Add<MeshCollider>(floor);

    cart.Add<BoxCollider>(Vec3(1.8f, 1, 4), Vec3(0, 0.8f, 0));
    body.SetCenterOfMass({0, 0.3f, 0.4f});
    for (const Vec3& hub : {Vec3(-0.8f, 0.5f, 1.3f), Vec3(0.8f, 0.5f, 1.3f),
                            Vec3(-0.8f, 0.5f, -1.3f), Vec3(0.8f, 0.5f, -1.3f)}) {
      wheels.push_back(&cart.AddChild("wheel", hub).Add<WheelCollider>());
    }
  }
  void Torques(float motor, float brake) {
    for (WheelCollider* wheel : wheels) {
      wheel->motorTorque = motor;
      wheel->brakeTorque = brake;
    }
  }

  /// Rolls it straight ahead at that speed, with its wheels turning to match.
  void Roll(float speed) {
    body.SetVelocity({0, 0, speed});
    for (WheelCollider* wheel : wheels) {
      wheel->SetRollingSpeed(speed);
    }
  }

  GameObject& cart = GameObject::Create("cart");
  Rigidbody& body = cart.Add<Rigidbody>(1000);
  std::vector<WheelCollider*> wheels;
};

TEST_F(WheelColliderTest, RestsLevelAtItsTargetWhateverTheSpringsAndATriggerHidesNoRoad) {
  GameObject::Create("zone").Add<BoxCollider>(Vec3(10, 0.4f, 10)).isTrigger = true;
  wheels[2]->suspensionSpring = wheels[3]->suspensionSpring = {.spring = 9000, .damper = 1500};
  Wait(4);
  EXPECT_NEAR(body.Position().y, 0, 0.003f);
  EXPECT_GT(cart.transform().Up().y, 0.99999f);
  EXPECT_NEAR(wheels[0]->GroundHit().value().force, 9810 * (1.7f / 2.6f) / 2, 20);
  EXPECT_NEAR(wheels[0]->WorldPose().position.y, wheels[0]->radius, 0.003f);
}

TEST_F(WheelColliderTest, TorqueDrivesItAndLockedWheelsSlideOnTheAsymptote) {
  Torques(350, 0);
  Wait(4);
  EXPECT_NEAR(body.Velocity().z, 15, 0.6f);  // 4 m/s², less what turns the wheels.

  Torques(0, 5000);
  Wait(0.5f);
  const float before = body.Velocity().z;
  Wait(1);
  EXPECT_EQ(wheels[0]->Rpm(), 0);
  EXPECT_NEAR(wheels[0]->GroundHit().value().forwardSlip, -1, 0.01f);
  EXPECT_NEAR(before - body.Velocity().z, 9.81f * wheels[0]->forwardFriction.asymptoteValue, 0.2f);
}

TEST_F(WheelColliderTest, RidesUpTheBevelOfAKerbWithoutBeingThrown) {
  // A pavement kerb: 14 cm, its edge bevelled over 25 cm, across the way at z = 20.
  constexpr float kKerb = 0.14f;
  const auto pavement = std::make_shared<Mesh>();
  pavement->vertices = {{-10, 0, 20},        {10, 0, 20},      {-10, kKerb, 20.25f},
                        {10, kKerb, 20.25f}, {-10, kKerb, 60}, {10, kKerb, 60}};
  pavement->triangles = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5};
  GameObject::Create("pavement").Add<MeshCollider>(pavement);
  for (const bool scraping : {false, true}) {
    if (scraping) {
      // An underbody that hangs below the kerb's top, as a car's does when it dips.
      cart.Add<BoxCollider>(Vec3(1.6f, 0.1f, 3.6f), Vec3(0, 0.1f, 0));
    }
    for (const float speed : {11.0f, 14.0f, 20.0f, 25.0f}) {
      cart.transform().SetPose({0, 0, 5}, {});
      Wait(0.5f);
      Roll(speed);
      float rising = 0;
      float spin = 0;
      while (body.Position().z < 35) {
        Wait(1 / 60.0f);
        rising = std::max(rising, body.Velocity().y);
        spin = std::max(spin, glm::length(body.AngularVelocity()));
      }
      // Held off along the face, as on a ramp, it would be thrown up at several m/s and spin.
      const std::string run = fmt::format("{} m/s{}", speed, scraping ? ", scraping" : "");
      EXPECT_LT(rising, 1) << run;
      EXPECT_LT(spin, 0.6f) << run;
      EXPECT_NEAR(body.Position().y, kKerb, 0.05f) << run;
      EXPECT_TRUE(std::ranges::all_of(wheels, &WheelCollider::IsGrounded)) << run;
    }
  }
}

}  // namespace
}  // namespace test
