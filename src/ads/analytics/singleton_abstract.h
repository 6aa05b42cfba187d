// The base of a component with one instance: the first is kept, and a later one is ignored.
#pragma once

#include "ads/prelude.h"

namespace ads {

template <class T>
class SingletonAbstract : public Component {
 public:
  static inline Ref<T> Instance;

  bool IsInitialized() const { return isInitialized; }

  void Awake() override {
    if (Instance) {
      return;
    }
    isInitialized = false;
    Instance = static_cast<T*>(this);
    LateAwake();
  }

  void OnDestroy() override {
    isInitialized = false;
    if (Instance.Id() == Id()) {
      Instance = nullptr;
    }
  }

 protected:
  bool isInitialized = false;

  /// Runs once this component has become the instance.
  virtual void LateAwake() = 0;
  virtual void LateStart() = 0;
};

}  // namespace ads
