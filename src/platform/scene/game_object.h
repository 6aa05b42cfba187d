// A named thing in a scene: a transform and the components attached to it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/scene/component_cast.h"
#include "platform/scene/transform.h"

namespace platform {

/// Holds back `Awake` while something is being put together. When the outermost scope closes, the
/// components added inside it are created in the order of building. Scene and model builders
/// already run inside one.
class BuildScope {
 public:
  BuildScope();
  BuildScope(const BuildScope&) = delete;
  ~BuildScope();
};

class GameObject final : public Object {
 public:
  std::string name;
  std::string tag;
  int layer = 0;  ///< 0..31; cameras and ray casts choose by layer.

  /// A new object at its parent's origin and on its parent's layer; a root without a parent.
  /// Widgets ask for their own kind of transform.
  template <class TransformType = Transform>
  static GameObject& Create(std::string name, Ref<GameObject> parent = {}) {
    return Create(std::move(name), parent, std::make_unique<TransformType>());
  }
  /// A new child at a local position and rotation.
  GameObject& AddChild(std::string childName, Vec3 localPosition = {}, Quat localRotation = {});

  /// The first active object of that name, in the order of building.
  static Ref<GameObject> Find(std::string_view name);
  /// Every active object with that tag, in the order of building.
  static std::vector<Ref<GameObject>> FindAllWithTag(std::string_view tag);
  /// Every active object's components of type `T`. Visits the whole scene: not for each frame.
  template <class T>
  static std::vector<Ref<T>> FindAll();
  static int LiveCount();

  Transform& transform() const { return *transform_; }
  Ref<GameObject> Parent() const;
  /// Empty when there is no such child.
  Ref<GameObject> Child(int index) const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  void SetLayerBelow(int newLayer);  ///< This object and everything under it.
  /// Keeps this root, and all below it, when the scene changes.
  void KeepAcrossScenes() { persistent_ = true; }
  /// Part of a model that was loaded but not placed: readable, never active, never destroyed.
  bool IsResource() const;

  /// Adds a component. Outside a `BuildScope` it is created at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component of type `T`, or an empty reference.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* match = ComponentAs<T>(component.get())) {
        return match;
      }
    }
    return {};
  }
  /// The first component of each of the types, as `Get` of each would find it, in one pass over
  /// the components; null for none. Do not keep the pointers beyond the frame.
  template <class... T>
  std::tuple<T*...> GetFirst() const;
  /// Searches this object, then its ancestors.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> own = Get<T>();
    return own || !Parent() ? own : Parent()->template GetInParents<T>();
  }
  /// Searches this object and then depth first below it, hidden objects included.
  template <class T>
  Ref<T> GetInChildren() const {
    return ComponentAs<T>(
        FirstBelow([](Component* component) { return ComponentAs<T>(component) != nullptr; }));
  }
  /// On this object and depth first below it, hidden objects included.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> found;
    ForEachBelow([&found](GameObject& object) { object.Collect(found); });
    return found;
  }
  /// Visits this object and then everything under it, depth first.
  void ForEachBelow(const std::function<void(GameObject&)>& visit) const;
  /// Calls `call` on each created component of this object, catching and logging its errors.
  void Notify(const std::function<void(Component&)>& call);

 private:
  friend class Lifecycle;
  friend class Resources;
  friend class Transform;

  GameObject() = default;
  static GameObject& Create(std::string name, Ref<GameObject> parent,
                            std::unique_ptr<Transform> transform);
  static void ForEachActive(const std::function<void(GameObject&)>& visit);
  /// The first component that matches, on this object and then depth first below it, in the order
  /// of `ForEachBelow`; null for none.
  Component* FirstBelow(bool (*matches)(Component*)) const;
  Component& Attach(std::unique_ptr<Component> component);

  template <class T>
  void Collect(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (auto* match = ComponentAs<T>(component.get())) {
        found.push_back(match);
      }
    }
  }

  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;  ///< The transform is the first.
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  bool resourceRoot_ = false;
};

/// Removes the object and all below it at the end of the frame, or after `seconds` of game time.
/// An empty reference or a resource is left alone.
void Destroy(Ref<GameObject> object, float seconds = 0);

template <class T>
Ref<T> Component::Get() const {
  return gameObject_->Get<T>();
}

namespace detail {

/// For each type slot, which of the types `T...` that type of component is, as bits in their
/// order, with the top bit set once that is known.
template <class... T>
inline std::vector<std::uint8_t> kindsBySlot;

inline constexpr std::uint8_t kKindsKnown = 0x80;

template <class... T, std::size_t... I>
std::uint8_t KindsOf(Component* component, std::index_sequence<I...>) {
  return static_cast<std::uint8_t>(kKindsKnown |
                                   ((ComponentAs<T>(component) ? 1u << I : 0u) | ...));
}

template <class... T, std::size_t... I>
void TakeFirst(std::tuple<T*...>& found, Component* component, std::uint8_t kinds,
               std::index_sequence<I...>) {
  ((std::get<I>(found) = std::get<I>(found) || (kinds & (1u << I)) == 0
                             ? std::get<I>(found)
                             : ComponentAs<T>(component)),
   ...);
}

}  // namespace detail

template <class... T>
std::tuple<T*...> GameObject::GetFirst() const {
  static_assert(sizeof...(T) < 8, "one bit each, below the bit that marks a type as known");
  using Each = std::index_sequence_for<T...>;
  std::vector<std::uint8_t>& known = detail::kindsBySlot<T...>;
  std::tuple<T*...> found;
  for (const auto& owned : components_) {
    Component* component = owned.get();
    const std::uint32_t slot = component->typeSlot_;
    if (slot >= known.size()) {
      known.resize(slot + 1);
    }
    // Slot 0 is shared by whatever is not attached yet, so it is asked afresh.
    if (known[slot] == 0 || slot == 0) {
      known[slot] = detail::KindsOf<T...>(component, Each{});
    }
    if (known[slot] != detail::kKindsKnown) {
      detail::TakeFirst(found, component, known[slot], Each{});
    }
  }
  return found;
}

template <class T>
std::vector<Ref<T>> GameObject::FindAll() {
  std::vector<Ref<T>> found;
  ForEachActive([&found](GameObject& object) { object.Collect(found); });
  return found;
}

}  // namespace platform
