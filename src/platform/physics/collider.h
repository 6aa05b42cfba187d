// The solid shapes and the triggers of a scene.
#pragma once

#include <memory>

#include "platform/render/mesh.h"
#include "platform/scene/asset.h"
#include "platform/scene/game_object.h"

namespace platform {

class Rigidbody;
struct ColliderNative;
struct ColliderShape;

/// What a surface is made of. Tyres tell grounds apart by which of these they touch.
struct PhysicsMaterial : Asset {
  float friction = 0.7f;  ///< Two surfaces rub with the product of theirs.
  float bounciness = 0;   ///< 0..1; two surfaces bounce with the larger of theirs.
};

using PhysicsMaterialPtr = std::shared_ptr<PhysicsMaterial>;

/// A solid collider joins the nearest `Rigidbody` at or above its object and keeps its place on
/// it; without one it is scenery. Scenery and triggers may be moved, scaled, hidden and destroyed
/// at any time. Scenery that is moved jumps: what must carry or push needs a kinematic body.
///
/// A trigger is set off by bodies that are not kinematic, once on entry and once on exit for each
/// body. Hiding or destroying either side sends no exit.
class Collider : public Component {
 public:
  // These and the shape's fields are read at the first step or query after the collider is shown.
  bool isTrigger = false;
  PhysicsMaterialPtr material;

  Collider();
  ~Collider() override;

  /// Takes up fields that were changed after that.
  void Rebuild();
  /// The body that it is part of; empty for scenery and triggers.
  Ref<Rigidbody> Body() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

  ColliderNative& Native() const { return *native_; }
  /// The shape at a world scale; one without substance leaves `shape` empty.
  virtual void BuildShape(Vec3 scale, ColliderShape& shape) const = 0;

 private:
  std::unique_ptr<ColliderNative> native_;
};

class BoxCollider : public Collider {
 public:
  Vec3 size;
  Vec3 center;

  explicit BoxCollider(Vec3 boxSize = Vec3(1), Vec3 boxCenter = {})
      : size(boxSize), center(boxCenter) {}
  void BuildShape(Vec3 scale, ColliderShape& shape) const override;
};

class SphereCollider : public Collider {
 public:
  float radius;
  Vec3 center;

  explicit SphereCollider(float sphereRadius = 0.5f, Vec3 sphereCenter = {})
      : radius(sphereRadius), center(sphereCenter) {}
  void BuildShape(Vec3 scale, ColliderShape& shape) const override;
};

/// A mesh's triangles, solid from both sides, or the convex hull of its vertices. Triggers and
/// the colliders of bodies that are not kinematic are always convex.
class MeshCollider : public Collider {
 public:
  MeshPtr mesh;
  bool convex;

  explicit MeshCollider(MeshPtr source = {}, bool isConvex = false)
      : mesh(std::move(source)), convex(isConvex) {}
  void BuildShape(Vec3 scale, ColliderShape& shape) const override;
};

}  // namespace platform
