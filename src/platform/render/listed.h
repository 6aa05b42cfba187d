// The base of components that the renderer finds through a list of all those now running.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/scene/game_object.h"

namespace platform {

/// One bit for each of the 32 layers.
using LayerBits = std::uint32_t;
inline constexpr LayerBits kEveryLayer = ~LayerBits{0};

template <class T>
class Listed : public Component {
 public:
  ~Listed() override { Unlist(); }

  /// The enabled ones on active objects, in no particular order.
  static std::span<T* const> All() { return listed_; }
  bool OnLayers(LayerBits layers) const { return (layers >> gameObject().layer) & 1; }

  void OnEnable() override {
    place_ = listed_.size();
    listed_.push_back(static_cast<T*>(this));
  }
  void OnDisable() override { Unlist(); }

 private:
  static constexpr std::size_t kUnlisted = ~std::size_t{0};

  void Unlist() {
    if (place_ == kUnlisted) {
      return;
    }
    if (place_ + 1 < listed_.size()) {
      listed_[place_] = listed_.back();
      static_cast<Listed*>(listed_[place_])->place_ = place_;
    }
    listed_.pop_back();
    place_ = kUnlisted;
  }

  static inline std::vector<T*> listed_;  // Empties itself as each run's objects go.
  std::size_t place_ = kUnlisted;
};

}  // namespace platform
