// What helps the player see the way: the minimap, the mirror and the navigation arrow.
#pragma once

#include "platform/render/material.h"
#include "world/prelude.h"

namespace world {

/// The minimap's camera. Its picture's material goes dark while it is off.
class GpsCam : public Component {
 public:
  MaterialPtr MiniMapMaterial;
  Color MiniMapOffColor = kBlack;
  Color MiniMapOnColor = kGrey;
  Ref<Transform> mapTarget;
  Ref<Camera> camera;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

/// The rear-view mirror's camera.
class MirrorCam : public Component {
 public:
  MaterialPtr RearViewMaterial;
  Color RearViewOffColor = kBlack;
  Color RearViewOnColor = kGrey;
  Ref<Transform> mirrorTarget;
  Ref<Camera> camera;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

/// Floats over the car and points at its target. It goes when that does.
class NavArrow : public Component {
 public:
  Ref<Transform> target;
  Ref<Transform> carTransform;
  Vec3 above{0, 2, 0};

  void LateUpdate() override;
};

}  // namespace world
