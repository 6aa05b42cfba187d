/*
 * Picks the camera that fills the screen, converts between world, viewport and pixels, and queues
 * single redraws. The projections and rays share the same matrices and pixel size, so a point and
 * the ray through its pixel agree. Render queues a camera until TakeRenderRequests empties the
 * queue.
 */
#include "platform/render/camera.h"

#include "platform/scene/application.h"
#include "platform/scene/system.h"

namespace platform {
namespace {

struct RenderRequests : System {
  std::vector<Ref<Camera>> cameras;
};

}  // namespace

Ref<Camera> Camera::Main() {
  Camera* top = nullptr;
  for (Camera* camera : All()) {
    // On equal order the later camera in the list wins.
    if (!camera->targetTexture && (!top || camera->order >= top->order)) {
      top = camera;
    }
  }
  return top ? Ref<Camera>(top) : lastOnScreen_;
}

void Camera::OnDisable() {
  // Asked before the base class's OnDisable, while this camera still counts as a candidate.
  if (Main().Get() == this) {
    lastOnScreen_ = this;
  }
  Listed::OnDisable();
}

Vec2 Camera::PixelSize() const {
  return targetTexture ? Vec2(targetTexture->width, targetTexture->height) : Screen::Size();
}

float Camera::Aspect() const {
  // A side of 0 pixels counts as 1, so the ratio stays finite.
  const Vec2 size = glm::max(PixelSize(), Vec2(1));
  return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
  // The inverse of the pose: move first, then turn back. The object's scale plays no part.
  return glm::translate(glm::mat4_cast(glm::conjugate(transform().Rotation())),
                        -transform().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  if (!orthographic) {
    return glm::perspective(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
  }
  const float halfWidth = orthographicSize * Aspect();
  return glm::ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  constexpr float kLeastDepth = 1e-6f;
  const Vec4 seen = ViewMatrix() * Vec4(world, 1);
  const Vec4 clip = ProjectionMatrix() * seen;
  // Keeps the division finite for a point level with the camera. In perspective, points behind it
  // come out mirrored, so callers must look at z too.
  const float w = std::abs(clip.w) < kLeastDepth ? kLeastDepth : clip.w;
  return {Vec2(clip) / w * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
  const Mat4 projection = ProjectionMatrix();
  // Undoes the projection's scale: the top edge gives 0.577 at a 60 degree view, a slope, but 5 at
  // an orthographic size of 5, in metres.
  const Vec2 offset =
      (pixel / PixelSize() * 2.0f - 1.0f) / Vec2(projection[0][0], projection[1][1]);
  const Pose pose = transform().GetPose();
  if (orthographic) {
    return {pose.position + pose.rotation * Vec3(offset, 0), pose.rotation * kForward};
  }
  return {pose.position, pose.rotation * glm::normalize(Vec3(offset, 1))};
}

void Camera::Render() {
  std::vector<Ref<Camera>>& cameras = SystemOf<RenderRequests>().cameras;
  // Drops dead cameras and an earlier request by this one, so it is queued once however often it
  // asks.
  std::erase_if(cameras, [this](Ref<Camera> other) { return !other || other.Get() == this; });
  cameras.emplace_back(this);
}

std::vector<Ref<Camera>> Camera::TakeRenderRequests() {
  return std::exchange(SystemOf<RenderRequests>().cameras, {});
}

TexturePtr MakeRenderTarget(int width, int height) {
  auto target = std::make_shared<Texture>();
  target->width = width;
  target->height = height;
  target->repeat = false;
  target->mipmaps = false;
  return target;
}

}  // namespace platform
