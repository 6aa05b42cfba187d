/*
 * Works out what one camera needs for its picture: the environment in force, the clip matrix and
 * frustum, one sun, and the nearest lamps whose range touches the frustum. The constructor walks
 * the list of running lights once and turns each lamp it keeps into a volume for culling and three
 * vectors for the shader. `View` refers to the camera and the environment without owning them, so
 * both must outlive it.
 */
#include "platform/render/gl/view.h"

namespace platform {
namespace {

constexpr std::size_t kMostLamps = 16;
constexpr float kWidestCone = 170;     // Degrees.
constexpr float kLampGain = 3.5f;      // A lamp of intensity 1 shows clearly even on asphalt.
constexpr float kNoNearRange = 1e-4f;  // Metres: a lamp without a near range is full at once.

const Environment& EnvironmentOf(const Camera& camera, const Environment& fallback) {
  const Ref<Environment> chosen = camera.environment ? camera.environment : Environment::Existing();
  return chosen ? *chosen : fallback;
}

Lamp LampOf(const Light& light) {
  const Pose pose = light.transform().GetPose();
  const float range = light.range;
  const Mat4 toLocal =
      glm::translate(glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position);
  Mat4 volume = glm::ortho(-range, range, -range, range, -range, range);
  const float near = 1 / std::max(light.nearRange, kNoNearRange);
  Vec2 cone(0, 1);  // Scale and offset that take the cosine off the axis to a strength.
  if (light.type == LightType::kSpot) {
    const float angle = Clamp(light.spotAngle, 1, kWidestCone) * kDegToRad;
    volume = glm::perspective(angle, 1.0f, range / 1000, range);
    const float edge = std::cos(angle / 2);
    // A cone of 60 degrees has its edge at cos 30 = 0.866, so scale 7.46 and offset -6.46 give 1
    // on the axis and 0 at the edge. The lower clamp keeps 1 - edge above 0. A point light's (0,
    // 1) gives 1 in every direction.
    cone = Vec2(1, -edge) / (1 - edge);
  }
  return {Frustum(volume * toLocal),
          pose.position,
          range,
          {Vec4(pose.position, 1 / range), Vec4(pose.rotation * kForward * cone.x, cone.y),
           Vec4(Linear(light.color) * light.intensity * kLampGain, near)}};
}

}  // namespace

// `frustum` is built from `toClip`, so `toClip` must stay declared before it.
View::View(const Camera& viewer, const Environment& fallback, PixelSize pixels)
    : camera(viewer),
      environment(EnvironmentOf(viewer, fallback)),
      size(pixels),
      pose(viewer.transform().GetPose()),
      toClip(viewer.ProjectionMatrix() * viewer.ViewMatrix()),
      frustum(toClip) {
  for (const Light* light : Light::All()) {
    if (light->type == LightType::kDirectional) {
      // A sun named by the environment is taken whatever its layers; otherwise the strongest on
      // the camera's layers wins.
      const bool chosen =
          environment.sun ? environment.sun.Get() == light : light->OnLayers(camera.cullingMask);
      if (chosen && (!sun || light->intensity > sun->intensity)) {
        sun = light;
      }
      continue;
    }
    const Vec3 at = light->transform().Position();
    if (light->intensity > 0 && light->range > 0 && light->OnLayers(camera.cullingMask) &&
        frustum.Touches({at - light->range, at + light->range})) {
      lamps.push_back(LampOf(*light));
    }
  }
  // Sorted before the cut, so that the farthest are dropped.
  std::ranges::sort(
      lamps, {}, [this](const Lamp& lamp) { return glm::distance(lamp.position, pose.position); });
  lamps.resize(std::min(lamps.size(), kMostLamps));
}

}  // namespace platform
