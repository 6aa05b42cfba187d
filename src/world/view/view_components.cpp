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

void GpsCam::Awake() {
  camera = gameObject().GetInChildren<Camera>();
}

void GpsCam::OnEnable() {
  Tint(MiniMapMaterial, MiniMapOnColor);
}

void GpsCam::OnDisable() {
  Tint(MiniMapMaterial, MiniMapOffColor);
}

void GpsCam::Update() {
  Follow(transform(), mapTarget);
}

void MirrorCam::Awake() {
  camera = gameObject().GetInChildren<Camera>();
}

void MirrorCam::OnEnable() {
  Tint(RearViewMaterial, RearViewOnColor);
}

void MirrorCam::OnDisable() {
  Tint(RearViewMaterial, RearViewOffColor);
  if (camera && camera->Running()) {
    camera->Render();
  }
}

void MirrorCam::Update() {
  Follow(transform(), mirrorTarget);
}

void NavArrow::LateUpdate() {
  if (!target) {
    Destroy(gameObject());
    return;
  }
  transform().SetPosition(carTransform->Position() + above);
  transform().LookAt(target->Position());
}

}  // namespace world
