/*
 * Builds a jointed figure out of simple shapes and gives it clips for idling, walking and getting
 * into a car. A pose is a hip position and a handful of angles, either computed from the moment in
 * a cycle or blended between fixed keys, and Skeleton::Take writes it to the joints. The joints
 * are made first, and each track then holds its own copy of the Skeleton, whose references lead to
 * the same transforms. As Take sets every joint, one clip leaves nothing behind for the next.
 */
#include "content/people/person.h"

#include <array>

#include "content/shapes/mesh_builder.h"
#include "platform/render/mesh_renderer.h"

namespace content {
namespace {

// Goes with the lengths of the leg: 0.93 - 0.02 - 0.43 puts the knee at 0.48, and the sole lies
// 0.48 below the knee, at 0. Changing one alone lifts the feet off the ground or sinks them.
constexpr float kHipHeight = 0.93f;
constexpr float kThigh = 0.43f;
constexpr float kUpperArm = 0.28f;
constexpr float kStrideSeconds = 1;  ///< Two steps.

/// Angles are degrees; each pair is left and right. Limbs swing forwards when positive.
struct BodyPose {
  Vec3 hips{0, kHipHeight, 0};
  float turn = 0;
  float lean = 0;
  Vec2 thighs;
  Vec2 knees;  ///< Bend backwards.
  Vec2 arms;
  Vec2 elbows{8};
};

// Mixes field by field, in the order BodyPose declares them; 0 gives a and 1 gives b. Angles are
// mixed as plain numbers, so going from 350 to 10 would swing back through 180.
BodyPose Blend(const BodyPose& a, const BodyPose& b, float t) {
  return {Mix(a.hips, b.hips, t),     Mix(a.turn, b.turn, t),   Mix(a.lean, b.lean, t),
          Mix(a.thighs, b.thighs, t), Mix(a.knees, b.knees, t), Mix(a.arms, b.arms, t),
          Mix(a.elbows, b.elbows, t)};
}

struct Skeleton {
  Ref<Transform> hips;
  Ref<Transform> chest;
  std::array<Ref<Transform>, 2> thighs, shins, arms, forearms;

  void Take(const BodyPose& pose) const {
    hips->SetLocalPosition(pose.hips);
    hips->SetLocalEulerAngles({0, pose.turn, 0});
    chest->SetLocalEulerAngles({pose.lean, 0, 0});
    for (int side = 0; side < 2; ++side) {
      // A positive turn about x tips a hanging limb backwards. Thighs, arms and elbows are negated
      // to make positive mean forwards; the knees are not, because they bend backwards.
      thighs[side]->SetLocalEulerAngles({-pose.thighs[side], 0, 0});
      shins[side]->SetLocalEulerAngles({pose.knees[side], 0, 0});
      // Six degrees outwards on either side holds the arms away from the body.
      arms[side]->SetLocalEulerAngles({-pose.arms[side], 0, side == 0 ? -6 : 6});
      forearms[side]->SetLocalEulerAngles({-pose.elbows[side], 0, 0});
    }
  }
};

/// A limb that hangs from its joint and narrows on the way down.
void Limb(MeshBuilder& b, float length, float topRadius, float bottomRadius) {
  // The ball fills the gap that would open at a bend. The limb hangs from the origin, as that is
  // the point its joint turns about.
  b.Sphere({}, topRadius, 8).Cone({0, -length, 0}, bottomRadius, length, 8, topRadius);
}

void Head(MeshBuilder& b, const PersonLook& look) {
  // Kept in a variable because the offset lasts as long as it does: everything below is placed
  // about the middle of the head.
  const auto place = b.At({0, 0.73f, 0.01f});
  b.SetColor(look.skin).Cylinder({0, -0.19f, -0.01f}, 0.05f, 0.12f, 8);
  b.Ellipsoid({}, {0.108f, 0.132f, 0.118f}, 12).Ellipsoid({0, -0.012f, 0.115f}, Vec3(0.021f), 6);
  b.Mirrored([&] {
    b.SetColor(look.skin).Ellipsoid({0.108f, -0.005f, 0}, {0.014f, 0.028f, 0.02f}, 6);
    b.SetColor(palette::kInk).Ellipsoid({0.042f, 0.016f, 0.104f}, {0.013f, 0.017f, 0.008f}, 6);
    b.SetColor(look.hair).Box({0.044f, 0.047f, 0.102f}, {0.042f, 0.01f, 0.014f});
  });
  b.SetColor(palette::kWine).Box({0, -0.06f, 0.101f}, {0.046f, 0.008f, 0.01f});
  b.SetColor(look.hair).Ellipsoid({0, 0.035f, -0.028f}, {0.115f, 0.11f, 0.112f}, 10);
  // An alpha of 0 means no cap. The other branch draws with the hair colour set just above.
  if (look.cap.a > 0) {
    b.SetColor(look.cap).Ellipsoid({0, 0.08f, -0.005f}, {0.118f, 0.078f, 0.128f}, 10);
    b.Ellipsoid({0, 0.072f, 0.125f}, {0.088f, 0.012f, 0.085f}, 10);
  } else {
    b.Ellipsoid({0, 0.1f, 0.03f}, {0.095f, 0.058f, 0.105f}, 8);
  }
}

void Torso(MeshBuilder& b, const PersonLook& look) {
  // Flattens the round shapes front to back until this function returns, so the head, built next
  // with the same builder, keeps its depth.
  const auto flattened = b.At({}, {}, {1, 1, 0.64f});
  b.SetColor(look.top).Lathe(
      {}, {{0.175f, 0.04f}, {0.172f, 0.2f}, {0.205f, 0.42f}, {0.19f, 0.52f}, {0.06f, 0.58f}}, 10);
  // A little wider than the chest, which is about 0.192 at this height, so the stripe shows
  // instead of vanishing inside.
  b.SetColor(look.trim).Cone({0, 0.33f, 0}, 0.197f, 0.06f, 10, 0.206f);
  b.Cylinder({0, 0.03f, 0}, 0.18f, 0.04f, 10).Torus({0, 0.575f, 0}, 0.085f, 0.028f, 10, 5);
}

Skeleton BuildSkeleton(GameObject& root, const PersonLook& look) {
  const MaterialPtr cloth = MakeMaterial(Shading::kLit);
  MeshBuilder b;
  // Gives what has been built to a new joint.
  const auto joint = [&](Transform& parent, const char* name, Vec3 position) -> Transform& {
    GameObject& object = parent.gameObject().AddChild(name, position);
    // Takes what was drawn since the last joint, so a part's shapes must come before its joint and
    // be laid out about it.
    object.Add<MeshRenderer>(b.Build(), cloth);
    return object.transform();
  };

  Skeleton body;
  b.SetColor(look.trousers).Ellipsoid({0, 0.01f, 0}, {0.178f, 0.12f, 0.115f}, 10);
  body.hips = joint(root.transform(), "hips", {0, kHipHeight, 0});
  Torso(b, look);
  Head(b, look);
  // Shares the origin of the hips, so a lean bends the figure there. Head and arms go along with
  // the chest, and the legs don't.
  body.chest = joint(*body.hips, "chest", {});
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? -1 : 1;
    Limb(b.SetColor(look.trousers), kThigh, 0.088f, 0.068f);
    body.thighs[side] = joint(*body.hips, "thigh", {x * 0.092f, -0.02f, 0});
    // The shin keeps the trousers' colour from the thigh, as the forearm below keeps the sleeve's.
    Limb(b, 0.4f, 0.068f, 0.052f);
    b.SetColor(look.trim).BevelBox({0, -0.43f, 0.05f}, {0.11f, 0.1f, 0.27f}, 0.03f);
    body.shins[side] = joint(*body.thighs[side], "shin", {0, -kThigh, 0});
    Limb(b.SetColor(look.top), kUpperArm, 0.066f, 0.052f);
    body.arms[side] = joint(*body.chest, "arm", {x * 0.225f, 0.48f, 0});
    Limb(b, 0.22f, 0.052f, 0.044f);
    b.SetColor(look.trim).Cylinder({0, -0.24f, 0}, 0.047f, 0.03f, 8);
    b.SetColor(look.skin).Ellipsoid({0, -0.29f, 0}, {0.034f, 0.062f, 0.046f}, 8);
    body.forearms[side] = joint(*body.arms[side], "forearm", {0, -kUpperArm, 0});
  }
  return body;
}

// One breath for a cycle from 0 to 1. The sine is 0 at both ends, so the loop has no jump. Hips
// and legs are left out and keep their defaults, standing straight.
BodyPose Breathing(float cycle) {
  const float breath = std::sin(cycle * 2 * kPi);
  return {.lean = breath, .arms = Vec2(2 * breath), .elbows = Vec2(12 + 2 * breath)};
}

// The right leg mirrors the left, and each arm goes against the leg on its side. At cycle 0.25 the
// thighs are at 30 and -18, the arms at -24 and 24, and the knees at 5 and about 28. The hips are
// highest as the legs pass and 0.04 lower at the widest stride.
BodyPose Striding(float cycle) {
  const float phase = cycle * 2 * kPi;
  const Vec2 swing = Vec2(1, -1) * std::sin(phase);
  // Bends a knee while its leg swings forwards, half a radian early. The maximum with 0 keeps it
  // from bending the wrong way.
  const Vec2 lift = glm::max(Vec2(1, -1) * std::cos(phase + 0.5f), 0.0f);
  return {.hips = {0, kHipHeight - 0.02f + 0.02f * std::cos(2 * phase), 0},
          .turn = 4 * swing.x,
          .lean = 4,
          .thighs = 24.0f * swing + 6.0f,
          .knees = 48.0f * lift + 5.0f,
          .arms = -24.0f * swing,
          .elbows = 24.0f - 10.0f * swing};
}

// The times must rise from key to key, with kPullsDoorAt before 1.15 and kSeatedAt after 2.1, as
// each track lasts from one key to the next. The first key is the start of the walk. The seat is
// measured from the person's root: at x 0.8 and z 0.5, the key at 1.6 puts the hips at 0.2 and
// 0.35.
void AddEnterCar(AnimationClip& clip, const Skeleton& body, Vec3 seat) {
  const std::array<std::pair<float, BodyPose>, 6> keys{{
      {0, Striding(0)},
      {kPullsDoorAt, {{0.05f, 0.92f, 0}, 45, 14, {14, -6}, {10, 8}, {52, 5}, {12, 14}}},
      {1.15f, {{-0.05f, 0.92f, 0.05f}, 10, 4, {-6, 10}, {8, 10}, {58, 0}, {22, 14}}},
      {1.6f,
       {{seat.x * 0.25f, 0.78f, seat.z * 0.7f}, 5, 30, {46, 80}, {76, 80}, {70, 60}, {30, 30}}},
      {2.1f, {seat + Vec3(-0.25f, 0.1f, 0), -8, 30, {90, 96}, {62, 30}, {70, 70}, {30, 30}}},
      {kSeatedAt, {seat, 0, -18, {96, 96}, {24, 24}, {42, 42}, {30, 30}}},
  }};
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const float start = keys[i - 1].first;
    // The skeleton and both poses are copied into the track, because keys ends with this function.
    clip.Track(start, keys[i].first - start, Ease::kInOutSine,
               [body, from = keys[i - 1].second, to = keys[i].second](float t) {
                 body.Take(Blend(from, to, t));
               });
  }
}

}  // namespace

Animator& BuildPerson(GameObject& root, const PersonLook& look, Vec3 seat) {
  const Skeleton body = BuildSkeleton(root, look);
  auto& animator = root.Add<Animator>();
  animator.realTime = false;
  animator.defaultClip = "Idle";
  animator.Clip("Idle")
      .Track(0, 3.5f, Ease::kLinear, [body](float t) { body.Take(Breathing(t)); })
      .Then("Idle");
  animator.Clip("Walking")
      .Track(0, kStrideSeconds, Ease::kLinear, [body](float t) { body.Take(Striding(t)); })
      .Then("Walking");
  // The one clip without a Then: it ends in the seat instead of starting over.
  AddEnterCar(animator.Clip("EnterCar"), body, seat);
  return animator;
}

}  // namespace content
