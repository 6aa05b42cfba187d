// A value that an owner holds while a scope lives, and gives back when the scope ends: how the
// builders place a part inside the place of the part around it.
#pragma once

#include <utility>

namespace content {

/// Sets the owner's value to `inner` through `set`, and back to `outer` when it goes.
template <class Owner, class Value, class Result = void>
class [[nodiscard]] Scoped {
 public:
  using Setter = Result (Owner::*)(const Value&);

  Scoped(Owner& owner, Setter set, Value outer, const Value& inner)
      : owner_(owner), set_(set), outer_(std::move(outer)) {
    (owner_.*set_)(inner);
  }
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;
  ~Scoped() { (owner_.*set_)(outer_); }

 private:
  Owner& owner_;
  Setter set_;
  Value outer_;
};

}  // namespace content
