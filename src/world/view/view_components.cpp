/*
 * Keeps the minimap and mirror cameras on their targets and the navigation arrow over the car.
 * FollowingView does the shared work and asks Own, which each view overrides, for the fields to
 * work on.
 */
#include "world/view/view_components.h"

#include "platform/render/camera.h"

namespace world {
namespace {

void Tint(const MaterialPtr& material, Color color) {
  if (material) {
    material->SetColor("_Color", color);
  }
}

void Follow(Transform& follower, Ref<Transform> target) {
  if (target) {
    follower.SetPose(target->GetPose());
  }
}

}  // namespace

void FollowingView::Awake() {
  camera = gameObject().GetInChildren<Camera>();
}

void FollowingView::OnEnable() {
  const Parts own = Own();
  Tint(own.picture, own.on);
}

void FollowingView::OnDisable() {
  const Parts own = Own();
  Tint(own.picture, own.off);
}

void FollowingView::Update() {
  Follow(transform(), Own().target);
}

FollowingView::Parts GpsCam::Own() const {
  // Matched to Parts by position, with the off colour first; swapped colours would still compile.
  return {MiniMapMaterial, MiniMapOffColor, MiniMapOnColor, mapTarget};
}

FollowingView::Parts MirrorCam::Own() const {
  return {RearViewMaterial, RearViewOffColor, RearViewOnColor, mirrorTarget};
}

void MirrorCam::OnDisable() {
  FollowingView::OnDisable();
  if (camera && camera->Running()) {
    camera->Render();
  }
}

void NavArrow::LateUpdate() {
  if (!target) {
    Destroy(gameObject());
    return;
  }
  // Moved first, so that LookAt aims from the new place.
  transform().SetPosition(carTransform->Position() + above);
  transform().LookAt(target->Position());
}

}  // namespace world
