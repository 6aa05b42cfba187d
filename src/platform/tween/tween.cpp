/*
 * Runs the timed changes behind the Tween handles. Tweens::Run puts a shared State in the engine's
 * list, and Animate advances each live one: it waits out the delay, calls begin once, applies the
 * eased share and completes a single run. Handles hold weak pointers, so once the engine drops a
 * State their setters do nothing. Ending a tween just sets a flag; the list is cleaned after the
 * loop, which keeps indexes valid when callbacks start or kill tweens.
 */
#include "platform/tween/tween.h"

#include "platform/scene/guard.h"
#include "platform/scene/system.h"
#include "platform/scene/time.h"
#include "platform/tween/progress.h"

namespace platform {

struct Tween::State {
  Ref<Object> target;
  Ref<Object> owner;
  std::function<void()> begin;
  std::function<void(float)> apply;
  std::function<void()> onComplete;
  std::string kind;
  float duration = 0;
  float delay = 0;
  float elapsed = 0;
  Ease ease = Ease::kOutQuad;
  Loop loop = Loop::kOnce;
  bool real = false;
  bool ended = false;

  // A Ref tests false once its object is gone, which is how a tween dies with its target or owner.
  bool Alive() const { return !ended && target && owner; }
};

namespace {

class TweenEngine : public System {
 public:
  std::vector<std::shared_ptr<Tween::State>> tweens;

  void Animate() override {
    // By index, because a completion may start more; those begin with the next frame.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Refers to the State itself, not to the list's slot, so it stays valid when a callback
      // grows the list.
      Tween::State& tween = *tweens[i];
      if (tween.Alive()) {
        Advance(tween);
      }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->Alive(); });
  }

 private:
  static void Advance(Tween::State& tween) {
    tween.elapsed += tween.real ? Time::RealDelta() : Time::Delta();
    if (tween.elapsed + kTimeTolerance < tween.delay) {
      return;
    }
    // With a delay of 0.5 and a duration of 1, an elapsed time of 0.75 gives a share of 0.25 in a
    // single run.
    const float share = Progress(tween.elapsed - tween.delay, tween.duration, tween.loop);
    try {
      if (tween.begin) {
        // Emptied before the call, so the start value is read just once.
        std::exchange(tween.begin, nullptr)();
      }
      tween.apply(Eased(tween.ease, share));
      // The flag is set before onComplete runs, so the callback finds the tween no longer running.
      // If apply has already killed the tween, the exchange returns true and onComplete is
      // skipped.
      if (tween.loop == Loop::kOnce && share == 1 && !std::exchange(tween.ended, true) &&
          tween.onComplete) {
        tween.onComplete();
      }
    } catch (const std::exception& error) {
      // A callback that throws ends its own tween, and the others go on.
      tween.ended = true;
      ReportCallbackError(error, typeid(Tween));
    }
  }
};

template <class T>
void Set(const std::weak_ptr<Tween::State>& handle, T Tween::State::*member, T value) {
  if (const auto state = handle.lock()) {
    (*state).*member = std::move(value);
  }
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
  Set(state_, &State::ease, ease);
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  Set(state_, &State::delay, seconds);
  return *this;
}

Tween Tween::SetLoop(Loop loop) const {
  Set(state_, &State::loop, loop);
  return *this;
}

Tween Tween::Real() const {
  Set(state_, &State::real, true);
  return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
  Set(state_, &State::onComplete, std::move(call));
  return *this;
}

Tween Tween::OwnedBy(Ref<Object> owner) const {
  Set(state_, &State::owner, owner);
  return *this;
}

Tween Tween::Replacing(std::string kind) const {
  if (const auto state = state_.lock()) {
    for (const auto& other : SystemOf<TweenEngine>().tweens) {
      if (other != state && other->target == state->target && other->kind == kind) {
        other->ended = true;
      }
    }
    state->kind = std::move(kind);
  }
  return *this;
}

bool Tween::Running() const {
  const auto state = state_.lock();
  return state && state->Alive();
}

void Tween::Kill() const {
  Set(state_, &State::ended, true);
}

Tween Tweens::Run(Ref<Object> target, float seconds, std::function<void(float)> apply,
                  std::function<void()> begin) {
  const auto state = std::make_shared<Tween::State>(Tween::State{.target = target,
                                                                 .owner = target,
                                                                 .begin = std::move(begin),
                                                                 .apply = std::move(apply),
                                                                 .duration = seconds});
  // Nothing is applied until the next Animate, so setters chained onto the result still count.
  SystemOf<TweenEngine>().tweens.push_back(state);
  return Tween(state);
}

Tween Tweens::Value(Ref<Object> target, float from, float to, float seconds,
                    std::function<void(float)> set) {
  return To(
      target, [from] { return from; }, std::move(set), to, seconds);
}

void Tweens::Kill(Ref<Object> target) {
  for (const auto& tween : SystemOf<TweenEngine>().tweens) {
    if (tween->target == target) {
      tween->ended = true;
    }
  }
}

}  // namespace platform
