// The game's way of playing an object's ready-made motion again.
#include "core/the_manager.h"
#include "platform/ui/ui_tweens.h"

namespace core {

// The object must carry the tweener asked for, since the result of Get is used at once. That holds
// for all five methods here; they differ only in the type of tweener.
void GameState::AlphaTweener(Ref<GameObject> object) const {
  object->Get<FadeTweener>()->Restart();
}

void GameState::PositionTweener(Ref<GameObject> object) const {
  object->Get<MoveTweener>()->Restart();
}

void GameState::ScaleTweener(Ref<GameObject> object) const {
  object->Get<SizeTweener>()->Restart();
}

void GameState::RotationTweener(Ref<GameObject> object) const {
  object->Get<TurnTweener>()->Restart();
}

void GameState::ColorTweener(Ref<GameObject> object) const {
  object->Get<TintTweener>()->Restart();
}

}  // namespace core
