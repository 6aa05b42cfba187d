// Puts the player's car into a scene that has nothing else of the game.
#pragma once

#include "core/prelude.h"

namespace world {

class ArenaManager : public Component {
 public:
  Ref<Transform> carPosition;

  void Awake() override;
};

}  // namespace world
