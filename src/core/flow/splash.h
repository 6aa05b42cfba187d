// The first screen's bar and native ad. The ad facade decides when the splash ends.
#pragma once

#include "core/prelude.h"
#include "platform/ui/image.h"

namespace ads {
class NativeUI;
}

namespace core {

class Splash : public Component {
 public:
  Ref<ads::NativeUI> native;
  Ref<Image> fillImage;

  void Start() override;
  void Update() override;

 private:
  float temp = 0;  ///< The bar's share so far.
};

}  // namespace core
