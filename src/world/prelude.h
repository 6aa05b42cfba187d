// Included by the world's headers: the widgets, and the base of the two controllers' concerns.
#pragma once

#include <string>
#include <vector>

#include "core/showing.h"
#include "core/the_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/ui/ui.h"

namespace platform {
class Animator;
class AudioSource;
class Camera;
class Rigidbody;
}  // namespace platform

namespace world {

class GamePlayManager;
class MenuController;

/// One concern of `MenuController`: its fields and operations. It lives and dies with `mc`.
class MenuConcern {
 public:
  explicit MenuConcern(MenuController& owner) : mc(owner) {}
  MenuConcern(const MenuConcern&) = delete;

 protected:
  MenuController& mc;
};

/// One concern of `GamePlayManager`.
class WorldConcern {
 public:
  explicit WorldConcern(GamePlayManager& owner) : gpm(owner) {}
  WorldConcern(const WorldConcern&) = delete;

 protected:
  GamePlayManager& gpm;
};

}  // namespace world
