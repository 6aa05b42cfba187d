/*
 * Stores each pose relative to the parent and works out the world pose only when it is read.
 * Setters change the local values and mark this transform and those below as stale; a read then
 * refreshes upwards through the parents as far as needed. World setters convert into the parent's
 * space and go through the local ones.
 */
#include "platform/scene/transform.h"

#include "platform/scene/lifecycle.h"

namespace platform {

void Transform::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
  // Kept at unit length because `SetRotation` uses the conjugate as the inverse.
  localRotation_ = glm::normalize(rotation);
  MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkMoved();
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

// Climbs through rotations alone and leaves the matrices stale, which spares their cost when only
// a direction is wanted.
void Transform::RefreshRotation() const {
  rotationStale_ = false;
  rotation_ = parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

// Lengths carry no sign, so a mirrored axis scaled by -2 reads as 2.
Vec3 Transform::WorldScale() const {
  const Mat4& matrix = Matrix();
  return {glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))};
}

// `Matrix` must come first, since a refresh is what marks the inverse as stale. One axis scaled to
// zero is enough to make the determinant zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Mat4& matrix = Matrix();
  if (std::exchange(inverseStale_, false)) {
    const glm::mat3 axes(matrix);
    flat_ = glm::determinant(axes) == 0;
    inverseAxes_ = flat_ ? glm::mat3(0) : glm::inverse(axes);
  }
  // Something scaled to nothing has no inside to place a point in.
  return flat_ ? Vec3() : inverseAxes_ * (world - Vec3(matrix[3]));
}

// Turning by 180 degrees about the up axis at (1, 0, 0) takes (3, 0, 0) to (-1, 0, 0), as the
// offset of 2 becomes -2.
void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
  if (parent && parent->IsWithin(*this)) {
    throw std::logic_error("\"" + gameObject().name + "\" cannot be put under itself");
  }
  // Read while the old parent is still attached, as the world pose depends on it.
  const Pose pose = GetPose();
  Detach();
  Lifecycle& lifecycle = SystemOf<Lifecycle>();
  parent_ = parent.Get();
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    lifecycle.AddRoot(gameObject());
  }
  MarkMoved();
  if (keepWorldPose) {
    SetPose(pose);
  }
  lifecycle.RefreshActive(gameObject());
}

Ref<Transform> Transform::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index] : nullptr;
}

// A match below an earlier child comes before a later direct child. This object's own name is not
// tested.
Ref<Transform> Transform::Find(std::string_view name) const {
  for (Transform* child : children_) {
    if (child->gameObject().name == name) {
      return child;
    }
    if (const Ref<Transform> found = child->Find(name)) {
      return found;
    }
  }
  return {};
}

// An object counts as within itself, so `SetParent` also refuses to make it its own parent.
bool Transform::IsWithin(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) {
    return;
  }
  std::vector<Transform*>& siblings = parent_->children_;
  std::erase(siblings, this);
  // The count is taken after the removal: among four siblings the index is held to 0 to 3, and 3
  // puts this last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
}

// Watchers hear only of the change from fresh to stale, so several moves without a read of the
// matrix between them tell them once. When just the rotation had been refreshed, the walk still
// goes on, since rotations below may be fresh too.
void Transform::MarkMovedBelow() {
  // Below a stale rotation, every rotation is stale.
  const bool wasStale = std::exchange(stale_, true);
  rotationStale_ = true;
  for (const Ref<Component>& watcher : wasStale ? std::span<Ref<Component>>() : watchers_) {
    if (Component* component = watcher.Get()) {
      component->OnTransformChanged();
    }
  }
  for (Transform* child : children_) {
    child->MarkMoved();
  }
}

void Transform::Refresh() const {
  const glm::mat3 axes = glm::mat3_cast(localRotation_);
  matrix_ = Mat4(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                 Vec4(axes[2] * localScale_.z, 0), Vec4(LocalPosition(), 1));
  rotation_ = localRotation_;
  if (parent_) {
    matrix_ = parent_->Matrix() * matrix_;
    // The parent's field can be read directly because a fresh matrix implies a fresh rotation, and
    // the line before has refreshed the matrix.
    rotation_ = parent_->rotation_ * rotation_;
  }
  stale_ = false;
  rotationStale_ = false;
  inverseStale_ = true;
  Refreshed();
}

// Leaves the object in neither a parent's list nor the roots; `SetParent` then puts it into one of
// them.
void Transform::Detach() {
  if (parent_) {
    std::erase(parent_->children_, this);
  } else {
    SystemOf<Lifecycle>().RemoveRoot(gameObject());
  }
  parent_ = nullptr;
}

}  // namespace platform
