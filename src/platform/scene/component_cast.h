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

/// What each type of component is, as a `T`, by type slot. A variable rather than a local, so that
/// reading it needs no check that it has been made.
template <class T>
inline std::vector<Match> matches;

/// Finds and notes the answer for the component's type. Out of line, so that the path taken every
/// other time is short enough to be inlined.
template <class T>
[[gnu::noinline]] T* FirstAs(Component* component) {
  std::vector<Match>& known = matches<T>;
  const std::uint32_t slot = component->typeSlot_;
  if (slot >= known.size()) {
    known.resize(slot + 1, Match::kUnknown);
  }
  T* found = dynamic_cast<T*>(component);
  if constexpr (requires { static_cast<T*>(component); }) {
    // The offset to the part that is a `T` is fixed for each type, so once is enough to see.
    known[slot] = !found                                ? Match::kNo
                  : found == static_cast<T*>(component) ? Match::kStatic
                                                        : Match::kDynamic;
  } else {
    known[slot] = found ? Match::kDynamic : Match::kNo;
  }
  return found;
}

}  // namespace detail

/// The component as a `T`, or null: the same as `dynamic_cast`.
template <class T>
T* ComponentAs(Component* component) {
  if (component == nullptr || component->typeSlot_ == 0) {
    return dynamic_cast<T*>(component);
  }
  const std::vector<detail::Match>& known = detail::matches<T>;
  const detail::Match match =
      component->typeSlot_ < known.size() ? known[component->typeSlot_] : detail::Match::kUnknown;
  if (match == detail::Match::kNo) {
    return nullptr;
  }
  if constexpr (requires { static_cast<T*>(component); }) {
    if (match == detail::Match::kStatic) {
      return static_cast<T*>(component);
    }
  }
  return match == detail::Match::kDynamic ? dynamic_cast<T*>(component)
                                          : detail::FirstAs<T>(component);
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
