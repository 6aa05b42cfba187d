// A button that saves what must survive and then leaves for another scene.
#pragma once

#include <string>

#include "core/prelude.h"
#include "platform/ui/control.h"

namespace core {

class SceneOpenerButton : public Button {
 public:
  std::string sceneName;

  void OnClick() override;

 private:
  Routine Open();
};

}  // namespace core
