/*
 * Paints projected pictures, such as shadows and glows, by drawing again those solid items that
 * lie in a projector's box. Each projector's box is first tested against the view, then turned
 * into a scissor rectangle and a volume that picks the items and their parts. The painter then
 * draws those parts with the projector's material in place of their own.
 */
#include "platform/render/gl/projector_pass.h"

#include <GLES3/gl3.h>

#include "platform/render/projector.h"

namespace platform {
namespace {

// World space to the projector's box, where each axis runs from -1 to 1. With a size of 2 and an
// aspect ratio of 1.5 the box is 6 wide and 4 high.
Mat4 ToClipOf(const Projector& projector) {
  const Pose pose = projector.transform().GetPose();
  const Vec2 half = Vec2(projector.aspectRatio, 1) * projector.orthographicSize;
  return glm::ortho(-half.x, half.x, -half.y, half.y, 0.0f, projector.farClip) *
         glm::translate(glm::mat4_cast(glm::conjugate(pose.rotation)), -pose.position);
}

/// The pixels that a projector's box may cover: left, bottom, right and top.
Vec4 PixelsCovered(const View& view, const Mat4& toWorld) {
  Bounds covered;
  for (int corner = 0; corner < 8; ++corner) {
    // The bits of the number pick the sides: 5 is binary 101, which gives (1, -1, 1).
    const Vec3 local = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
    const Vec4 clip = view.toClip * (toWorld * Vec4(local, 1));
    // A corner level with or behind the eye has no usable place on the screen, so the whole view
    // is taken instead.
    if (clip.w <= 0) {
      return {0, 0, view.size};
    }
    covered.Include((Vec3(clip) / clip.w * 0.5f + 0.5f) * Vec3(view.size, 0));
  }
  return {Vec2(covered.min), Vec2(covered.max)};
}

void DrawProjector(const View& view, const Projector& projector, std::span<const DrawItem> solid,
                   const TexturePtr& plain, SurfacePainter& painter) {
  const Mat4 toClip = ToClipOf(projector);
  const Mat4 toWorld = glm::inverse(toClip);
  if (!view.frustum.Touches(Bounds{Vec3(-1), Vec3(1)}.Transformed(toWorld))) {
    return;
  }
  // A copy, so that filling in the plain picture leaves the projector's own material alone.
  Material picture = *projector.material;
  picture.texture = picture.texture ? picture.texture : plain;
  const Frustum volume(toClip);
  // Whatever carries the projector is left out below, so a body's shadow does not fall on the body
  // itself.
  const Ref<Transform> owner = projector.transform().Parent();
  SetScissor(PixelsCovered(view, toWorld));
  for (const DrawItem& item : solid) {
    const bool ignored = (projector.ignoreLayers >> item.transform->gameObject().layer & 1) ||
                         item.material->shading == Shading::kCarPaint ||
                         item.material->alphaCutoff > 0 ||
                         (owner && item.transform->IsWithin(*owner));
    if (ignored || !volume.Touches(item.mesh->bounds.Transformed(item.transform->Matrix()))) {
      continue;
    }
    for (const DrawItem& part : PartsWithin(item, volume)) {
      painter.DrawProjected(part, picture, ToUnitCube(toClip));
    }
  }
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void DrawProjectors(const View& view, std::span<const DrawItem> solid, const TexturePtr& plain,
                    SurfacePainter& painter) {
  // Shadows first, so that none falls on a glow.
  for (const bool glows : {false, true}) {
    for (const Projector* projector : Projector::All()) {
      // Each projector matches just one of the two rounds, so none is drawn twice.
      if (projector->material && projector->OnLayers(view.camera.cullingMask) &&
          (projector->material->shading == Shading::kAdditive) == glows) {
        DrawProjector(view, *projector, solid, plain, painter);
      }
    }
  }
}

}  // namespace platform
