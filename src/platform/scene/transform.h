// Where an object is, and its place in the hierarchy.
#pragma once

#include <string_view>
#include <vector>

#include "platform/math/math.h"
#include "platform/scene/component.h"

namespace platform {

class Transform : public Component {
 public:
  // Relative to the parent. Virtual because a widget's position follows from its anchors.
  virtual Vec3 LocalPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // In the world.
  Vec3 Position() const { return Matrix()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const {
    if (rotationStale_) {
      RefreshRotation();
    }
    return rotation_;
  }
  void SetRotation(Quat rotation);
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  Pose GetPose() const { return {Position(), Rotation()}; }
  void SetPose(Vec3 position, Quat rotation);
  void SetPose(const Pose& pose) { SetPose(pose.position, pose.rotation); }
  /// The length of each local axis in the world.
  Vec3 WorldScale() const;
  /// From local space to the world.
  const Mat4& Matrix() const {
    if (stale_) {
      Refresh();
    }
    return matrix_;
  }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

  void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
  /// Turns by Euler angles about the object's own axes.
  void RotateLocal(Vec3 degrees) { SetLocalRotation(localRotation_ * Euler(degrees)); }
  /// Turns by Euler angles about the world's axes.
  void RotateWorld(Vec3 degrees) { SetRotation(Euler(degrees) * Rotation()); }
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  Ref<Transform> Parent() const { return parent_; }
  /// Makes this the last child of `parent`, or a root when that is empty.
  void SetParent(Ref<Transform> parent, bool keepWorldPose = true);
  const std::vector<Transform*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Empty when there is no such child.
  Ref<Transform> Child(int index) const;
  /// The first object of that name anywhere below, depth first.
  Ref<Transform> Find(std::string_view name) const;
  bool IsWithin(const Transform& ancestor) const;
  void SetSiblingIndex(int index);

  /// Tells `watcher`, a component of this object, when the world pose changes.
  void Watch(Component* watcher) { watchers_.push_back(watcher); }

 protected:
  /// Marks the world pose of this and everything below as out of date.
  void MarkMoved() {
    // Everything below a stale transform is stale too, and its watchers have been told.
    if (!stale_ || !rotationStale_) {
      MarkMovedBelow();
    }
  }
  /// Until the next refresh. While this is false, nothing above has changed either.
  bool Stale() const { return stale_; }
  /// At the end of a refresh, when everything above is fresh too: for what a kind of transform
  /// works out from the same places.
  virtual void Refreshed() const {}

 private:
  friend class GameObject;
  friend class Lifecycle;

  /// The rest of `Matrix`, `Rotation` and `MarkMoved`, which are asked for many times a frame and
  /// usually find nothing to do.
  void Refresh() const;
  void RefreshRotation() const;
  void MarkMovedBelow();
  void Detach();

  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  std::vector<Ref<Component>> watchers_;

  mutable Mat4 matrix_;
  /// The inverse of the matrix's axes, for as long as the matrix stands: the bodies under one
  /// parent each ask for it after every physics step.
  mutable glm::mat3 inverseAxes_;
  mutable Quat rotation_;
  mutable bool stale_ = true;
  /// The rotation alone may be fresh while the matrix is stale, since many read only that.
  mutable bool rotationStale_ = true;
  mutable bool inverseStale_ = true;
  mutable bool flat_ = false;  ///< Its axes are scaled to nothing, while `inverseAxes_` stands.
};

}  // namespace platform
