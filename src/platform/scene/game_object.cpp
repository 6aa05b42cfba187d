/*
 * Builds the tree of objects, searches it and passes destruction on to `Lifecycle`. `Create` links
 * a new object to its parent or the roots and then attaches its transform; other components go
 * through the same `Attach`, which numbers their type and admits them. Searches for active objects
 * start at the roots, while the `Below` methods start at one object and include hidden ones.
 */
#include "platform/scene/game_object.h"

#include <algorithm>

#include "platform/scene/component_cast.h"
#include "platform/scene/guard.h"
#include "platform/scene/lifecycle.h"

namespace platform {
namespace {

// Testing each object's own flag is enough, since the walk comes down from a root and stops at the
// first hidden object. `visit` must not add or remove children, because the loop iterates over the
// live list.
void VisitActive(GameObject& object, const std::function<void(GameObject&)>& visit) {
  if (!object.ActiveSelf()) {
    return;
  }
  visit(object);
  for (const Transform* child : object.transform().Children()) {
    VisitActive(child->gameObject(), visit);
  }
}

}  // namespace

BuildScope::BuildScope() {
  SystemOf<Lifecycle>().BeginBuild();
}

BuildScope::~BuildScope() {
  SystemOf<Lifecycle>().EndBuild();
}

GameObject& GameObject::Create(std::string name, Ref<GameObject> parent,
                               std::unique_ptr<Transform> transform) {
  Lifecycle& lifecycle = SystemOf<Lifecycle>();
  auto* object = new GameObject;  // The hierarchy owns it; `Lifecycle` frees it.
  lifecycle.CountNewObject();
  object->name = std::move(name);
  // The plain pointers here and in the parent's list are taken while `transform` still owns it;
  // `Attach` moves it away below.
  object->transform_ = transform.get();
  if (parent) {
    object->layer = parent->layer;
    object->activeInHierarchy_ = parent->activeInHierarchy_;
    transform->parent_ = parent->transform_;
    parent->transform_->children_.push_back(transform.get());
  } else {
    lifecycle.AddRoot(*object);
  }
  // Nothing else is attached yet, so the transform becomes the first component.
  object->Attach(std::move(transform));
  return *object;
}

GameObject& GameObject::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
  GameObject& child = Create(std::move(childName), this);
  child.transform_->SetLocalPosition(localPosition);
  child.transform_->SetLocalRotation(localRotation);
  return child;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.gameObject_ = this;
  // `typeid` of a reference gives the component's actual type, not `Component`. Until the slot is
  // set, casts take the slower `dynamic_cast` path.
  attached.typeSlot_ = detail::TypeSlot(typeid(attached));
  SystemOf<Lifecycle>().Admit(attached);
  return attached;
}

void GameObject::ForEachActive(const std::function<void(GameObject&)>& visit) {
  for (GameObject* root : SystemOf<Lifecycle>().Roots()) {
    VisitActive(*root, visit);
  }
}

Ref<GameObject> GameObject::Find(std::string_view name) {
  Ref<GameObject> found;
  ForEachActive([&](GameObject& object) {
    // The walk can't be stopped early, so this test keeps the first match from being replaced.
    if (!found && object.name == name) {
      found = object;
    }
  });
  return found;
}

std::vector<Ref<GameObject>> GameObject::FindAllWithTag(std::string_view tag) {
  std::vector<Ref<GameObject>> found;
  ForEachActive([&](GameObject& object) {
    if (object.tag == tag) {
      found.push_back(object);
    }
  });
  // The walk goes depth first, which differs from the order of building when a child is added to
  // an older object later on. The transform's serial restores that order.
  std::ranges::sort(found, {}, [](Ref<GameObject> object) { return object->transform_->serial_; });
  return found;
}

int GameObject::LiveCount() {
  return SystemOf<Lifecycle>().LiveCount();
}

Ref<GameObject> GameObject::Parent() const {
  return transform_->parent_ ? &transform_->parent_->gameObject() : nullptr;
}

Ref<GameObject> GameObject::Child(int index) const {
  const Ref<Transform> child = transform_->Child(index);
  return child ? &child->gameObject() : nullptr;
}

void GameObject::SetActive(bool active) {
  // An unchanged flag costs no refresh of the objects below.
  if (std::exchange(activeSelf_, active) != active) {
    SystemOf<Lifecycle>().RefreshActive(*this);
  }
}

void GameObject::SetLayerBelow(int newLayer) {
  ForEachBelow([newLayer](GameObject& object) { object.layer = newLayer; });
}

bool GameObject::IsResource() const {
  // Climbs to the root, whose flag alone decides.
  return Parent() ? Parent()->IsResource() : resourceRoot_;
}

void GameObject::ForEachBelow(const std::function<void(GameObject&)>& visit) const {
  // Goes through the transform to get a non-const reference to this object from a const method.
  visit(transform_->gameObject());
  // By index, because `visit` may add children.
  for (int i = 0; i < transform_->ChildCount(); ++i) {
    transform_->children_[i]->gameObject().ForEachBelow(visit);
  }
}

Component* GameObject::FirstBelow(bool (*matches)(Component*)) const {
  for (const auto& component : components_) {
    if (matches(component.get())) {
      return component.get();
    }
  }
  // Finishes one child's whole subtree before the next, so a deep match under the first child wins
  // over a shallow one under the second.
  for (const Transform* child : transform_->children_) {
    if (Component* found = child->gameObject().FirstBelow(matches)) {
      return found;
    }
  }
  return nullptr;
}

void GameObject::Notify(const std::function<void(Component&)>& call) {
  // By index, because `call` may add components.
  const std::size_t count = components_.size();
  // The count is taken beforehand, so components added by `call` aren't called in this round.
  // Adding may move the list's storage but not the components, so `component` stays valid.
  for (std::size_t i = 0; i < count; ++i) {
    Component& component = *components_[i];
    if (component.awake_ && !component.destroyed_) {
      Guard(typeid(component), [&] { call(component); });
    }
  }
}

void Destroy(Ref<GameObject> object, float seconds) {
  if (!object || object->IsResource()) {
    return;
  }
  if (seconds > 0) {
    // The wait belongs to the object's own transform, so it ends if the object is destroyed
    // sooner. The second call has no delay and takes the other branch.
    object->transform().CallAfter(seconds, [object] { Destroy(object); });
  } else {
    SystemOf<Lifecycle>().DestroyLater(object);
  }
}

}  // namespace platform
