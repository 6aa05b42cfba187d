/*
 * Builds the obstacles of a raised track, each as a child of `parent` with its own look and box
 * colliders. The block is fixed, while the hammer and the slab are kinematic bodies that a mover
 * component drives. Those two hand back the transform of the part that moves, so that the caller
 * can follow it.
 */
#include "content/courses/parkour_obstacles.h"

#include "content/courses/course_kit.h"
#include "content/shapes/palette.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "world/props/props.h"

namespace content {
namespace {

using namespace palette;

constexpr float kHammerArm = 8.5f;  // Metres.
constexpr Vec3 kHammerHead{3, 1.9f, 1.9f};
constexpr float kHammerSwing = 62;  // Degrees to either side.
constexpr float kPlatformTime = 3;

/// A box in bands across x.
void DrawStriped(MeshBuilder& b, Vec3 center, Vec3 size, Color one, Color other) {
  // An odd count gives both ends the same colour: 10 m across makes 5 * 2 + 1 = 11 bands.
  const int bands = RoundToInt(size.x / 2) * 2 + 1;
  for (int band = 0; band < bands; ++band) {
    b.SetColor(band % 2 == 0 ? one : other);
    b.Box(center + kRight * size.x * ((band + 0.5f) / bands - 0.5f),
          {size.x / bands, size.y, size.z});
  }
}

}  // namespace

void AddRoadBlock(GameObject& parent, const Pose& pose, Vec3 size) {
  GameObject& block = parent.AddChild("Block", pose.position + kUp * size.y / 2.0f, pose.rotation);
  MeshBuilder b;
  DrawStriped(b, {}, size, kScarlet, kChalk);
  AddGlowingLook(block, b.Build());
  block.Add<BoxCollider>(size);
}

Transform& AddHammer(GameObject& parent, const Pose& pose, float width, float side) {
  // Leaves 0.25 m between the head and the deck at the lowest point: 8.5 + 0.95 + 0.25 = 9.7 m.
  const float pivotHeight = kHammerArm + kHammerHead.y / 2 + 0.25f;
  GameObject& frame = parent.AddChild("Hammer", pose.position, pose.rotation);
  MeshBuilder b;
  b.SetColor(kSunflower).Mirrored([&] {
    for (const float z : {-1.8f, 1.8f}) {
      b.Beam({width / 2 + 0.3f, -kDeckThickness, z}, {width / 2 + 0.3f, pivotHeight, z},
             Vec2(0.45f));
      b.Beam({0, pivotHeight, z}, {width / 2 + 0.5f, pivotHeight, z}, Vec2(0.45f));
    }
  });
  b.SetColor(kSlate).Rod({0, pivotHeight, -2.1f}, {0, pivotHeight, 2.1f}, 0.4f);
  AddGlowingLook(frame, b.Build());

  // Starts at one end of the swing, and the mover's angle is the other end. The sign of `side`
  // chooses which comes first.
  GameObject& arm = frame.AddChild("Arm", kUp * pivotHeight, Euler(0, 0, -side * kHammerSwing));
  arm.Add<Rigidbody>().SetKinematic(true);
  arm.Add<world::HammerMover>().rotateZ = side * kHammerSwing;
  GameObject& head = arm.AddChild("Head", -kUp * kHammerArm);
  head.Add<BoxCollider>(kHammerHead);
  // Drawn from the head up to the pivot, so the rod belongs to the head's mesh and swings with it.
  b.SetColor(kSteel).Rod({}, kUp * kHammerArm, 0.2f);
  b.SetColor(kScarlet).Rod(-kRight * 1.2f, kRight * 1.2f, kHammerHead.y / 2, 12);
  b.SetColor(kChalk).Mirrored(
      [&b] { b.Rod(kRight * 1.1f, kRight * 1.5f, kHammerHead.y * 0.55f, 12); });
  AddGlowingLook(head, b.Build());
  return head.transform();
}

Transform& AddPlatform(GameObject& parent, const Pose& pose, Vec2 size, float travel) {
  // The outer object holds the pose and the slab sits at its origin, so the mover's `kRight` means
  // the deck's right.
  GameObject& slab = parent.AddChild("Platform", pose.position, pose.rotation).AddChild("Slab");
  // Half a thickness down, which puts the slab's top level with the deck.
  const Vec3 center = -kUp * kDeckThickness / 2.0f;
  const Vec3 box(size.x, kDeckThickness, size.y);
  slab.Add<Rigidbody>().SetKinematic(true);
  slab.Add<BoxCollider>(box, center);
  auto& mover = slab.Add<world::PlatformMover>();
  mover.moveDistance = kRight * travel;
  mover.movingTime = kPlatformTime;
  MeshBuilder b;
  DrawStriped(b, center, box, kSunflower, kCharcoal);
  AddGlowingLook(slab, b.Build());
  return slab.transform();
}

}  // namespace content
