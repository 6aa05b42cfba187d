// Asking whether a component is of a kind without comparing type names each time. The answer of
// `dynamic_cast` depends only on the component's own type, so it is found once for each pair of
// types and then read from a table.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "platform/scene/component.h"

namespace platform {
namespace detail {

/// A number for each type of component that is attached, from 1 up. 0 is for none yet.
std::uint32_t TypeSlot(const std::type_info& type);

enum class Match : std::uint8_t { kUnknown, kNo, kStatic, kDynamic };

}  // namespace detail

/// The component as a `T`, or null: the same as `dynamic_cast`.
template <class T>
T* ComponentAs(Component* component) {
  if (component == nullptr || component->typeSlot_ == 0) {
    return dynamic_cast<T*>(component);
  }
  static std::vector<detail::Match> known;  // By type slot.
  const std::uint32_t slot = component->typeSlot_;
  if (slot >= known.size()) {
    known.resize(slot + 1, detail::Match::kUnknown);
  }
  if constexpr (requires { static_cast<T*>(component); }) {
    if (known[slot] == detail::Match::kUnknown) {
      T* found = dynamic_cast<T*>(component);
      // The offset to the part that is a `T` is fixed for each type, so once is enough to see.
      known[slot] = !found                                ? detail::Match::kNo
                    : found == static_cast<T*>(component) ? detail::Match::kStatic
                                                          : detail::Match::kDynamic;
    }
    if (known[slot] == detail::Match::kStatic) {
      return static_cast<T*>(component);
    }
  } else if (known[slot] == detail::Match::kUnknown) {
    known[slot] = dynamic_cast<T*>(component) ? detail::Match::kDynamic : detail::Match::kNo;
  }
  return known[slot] == detail::Match::kNo ? nullptr : dynamic_cast<T*>(component);
}

template <class T>
const T* ComponentAs(const Component* component) {
  return ComponentAs<T>(const_cast<Component*>(component));
}

/// Throws `std::bad_cast` where `dynamic_cast` to a reference would.
template <class T>
T& ComponentCast(Component& component) {
  T* found = ComponentAs<T>(&component);
  if (found == nullptr) {
    throw std::bad_cast();
  }
  return *found;
}

}  // namespace platform
