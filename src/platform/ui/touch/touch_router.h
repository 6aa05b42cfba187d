// Hands each frame's fingers and keys to the controls.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/system.h"
#include "platform/ui/control.h"

namespace platform {

struct InputEvent;

class TouchRouter : public System {
 public:
  TouchRouter();

  void Bind(Control& control, std::string key);
  void BeginFrame() override;

 private:
  /// A finger, or a key, on a control.
  struct Hold {
    Ref<Control> control;
    int finger = 0;
    std::string key;  ///< Empty for a finger.
    Vec2 start;
    Vec2 position;
    bool dragging = false;
  };
  struct Binding {
    Ref<Control> control;
    std::string key;
  };

  void Route(const InputEvent& event);
  void PressWithKey(const std::string& key, bool alreadyHeld);
  void MoveFinger(int finger, Vec2 position);
  void BeginDrag(Hold& hold);
  void Grab(const Hold& hold);
  void LetGo(const Hold& hold, bool mayClick);
  /// Ends every hold that `matches`.
  template <class Predicate>
  void Lift(Predicate matches, bool mayClick);

  std::vector<Hold> holds_;
  std::vector<Binding> bindings_;
};

}  // namespace platform
