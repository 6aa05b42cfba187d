// Objects with an identity, and the checked references that point at them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

class Object;

/// A place in the table of live objects. Generation 0 names nothing.
struct ObjectId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  friend bool operator==(ObjectId, ObjectId) = default;
};

namespace detail {

struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

extern std::vector<ObjectSlot> objectSlots;

inline Object* Resolve(ObjectId id) {
  if (id.index >= objectSlots.size() || objectSlots[id.index].generation != id.generation) {
    return nullptr;
  }
  return objectSlots[id.index].object;
}

[[noreturn]] void ThrowDeadReference(const std::type_info& type);

}  // namespace detail

/// Thrown when an empty or dead `Ref` is used. The runtime catches it at the callback's edge.
class DeadReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The base of everything a `Ref` can point at. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id_; }

 private:
  ObjectId id_;
};

/// A reference that tests false once its target is gone, and throws `DeadReference` if it is used
/// then. `T` may be incomplete wherever the reference is only held, copied or tested.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(U* object) : id_(object ? object->Id() : ObjectId{}) {}
  template <class U>
  requires std::is_base_of_v<T, U> Ref(U& object) : id_(object.Id()) {}
  template <class U>
  requires(!std::is_same_v<T, U> && std::is_base_of_v<T, U>) Ref(Ref<U> other) : id_(other.Id()) {}

  explicit operator bool() const { return detail::Resolve(id_) != nullptr; }
  /// The target, or null. Do not keep the pointer beyond the frame.
  T* Get() const { return static_cast<T*>(detail::Resolve(id_)); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) {
      detail::ThrowDeadReference(typeid(T));
    }
    return target;
  }

  ObjectId Id() const { return id_; }
  /// Empty and dead references are all equal.
  friend bool operator==(const Ref& a, const Ref& b) {
    return detail::Resolve(a.id_) == detail::Resolve(b.id_);
  }

 private:
  ObjectId id_;
};

}  // namespace platform
