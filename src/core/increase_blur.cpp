/*
 * Ramps a blur effect from zero to a given size in real time.
 */
#include "core/the_manager.h"
#include "platform/render/camera.h"

namespace core {

Routine GameState::IncreaseBlur(float blurSize, float time, Ref<BlurEffect> effect) {
  effect->blurSize = 0;
  effect->SetEnabled(true);
  co_await NextFrame();
  for (float elapsed = 0; elapsed < time && effect->blurSize < blurSize;
       elapsed += Time::RealDelta()) {
    effect->blurSize += Time::RealDelta() * blurSize / time;
    co_await NextFrame();
  }
  // With a time of 0 the loop never runs, and this sets the size at once.
  effect->blurSize = blurSize;
}

}  // namespace core
