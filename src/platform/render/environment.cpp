/*
 * Keeps one shared environment, creating its object whenever the reference is found empty.
 */
#include "platform/render/environment.h"

#include "platform/scene/game_object.h"

namespace platform {

Environment& Environment::Current() {
  if (!current_) {
    current_ = GameObject::Create("Environment").Add<Environment>();
  }
  return *current_;
}

}  // namespace platform
