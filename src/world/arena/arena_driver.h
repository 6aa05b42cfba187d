// Drives the player's car from the keyboard in a scene without the HUD, with the feel of the HUD's
// pedals and arrows.
#pragma once

#include "core/prelude.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace world {

class ArenaDriver : public Component {
 public:
  Ref<Text> speedLabel;
  Ref<Text> gearLabel;
  Ref<Image> nosTankRate;

  void Start() override;
  void Update() override;

 private:
  void Pedals();
  void Handbrake();
  void Nitro();
  void Switches();

  float gas_ = 0;
  float left_ = 0;
  float right_ = 0;
  float driftTime_ = 0;  ///< Seconds for which drift handling outlasts the drift.
};

}  // namespace world
