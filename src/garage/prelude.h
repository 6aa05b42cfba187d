// Included by the garage's headers: the widgets, and the base of the controller's concerns.
#pragma once

#include <string>
#include <vector>

#include "core/ad_calls.h"
#include "core/showing.h"
#include "core/the_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/ui.h"

namespace platform {
class Animator;
}

namespace garage {

class MainGarageManager;

/// One concern of `MainGarageManager`: its fields and operations. It lives and dies with `mgm`.
class GarageConcern {
 public:
  explicit GarageConcern(MainGarageManager& owner) : mgm(owner) {}
  GarageConcern(const GarageConcern&) = delete;

 protected:
  MainGarageManager& mgm;
};

/// Shows an object that carries a `FadeTweener`, from transparent.
void FadeIn(Ref<GameObject> object);

}  // namespace garage
