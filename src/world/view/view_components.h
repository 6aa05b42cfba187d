// What helps the player see the way: the minimap, the mirror and the navigation arrow.
#pragma once

#include "platform/render/material.h"
#include "world/prelude.h"

namespace world {

/// A camera of its own that follows a target. The material of its picture goes dark while it is
/// off.
class FollowingView : public Component {
 public:
  Ref<Camera> camera;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  /// Its own fields, under the names that each view gives them.
  struct Parts {
    const MaterialPtr& picture;
    Color off;
    Color on;
    const Ref<Transform>& target;
  };
  virtual Parts Own() const = 0;
};

/// The minimap's camera.
class GpsCam : public FollowingView {
 public:
  MaterialPtr MiniMapMaterial;
  Color MiniMapOffColor = kBlack;
  Color MiniMapOnColor = kGrey;
  Ref<Transform> mapTarget;

 protected:
  Parts Own() const override;
};

/// The rear-view mirror's camera. Switched off, it draws its picture once more.
class MirrorCam : public FollowingView {
 public:
  MaterialPtr RearViewMaterial;
  Color RearViewOffColor = kBlack;
  Color RearViewOnColor = kGrey;
  Ref<Transform> mirrorTarget;

  void OnDisable() override;

 protected:
  Parts Own() const override;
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
