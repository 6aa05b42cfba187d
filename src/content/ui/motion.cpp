/*
 * Attaches animators and tweeners to widgets. Opening and closing share one function of presence,
 * from 0 for away to 1 for in place, which "Close" runs backwards. The other motions go through
 * `AddTweener`, where the loop mode decides whether they start by themselves.
 */
#include "content/ui/motion.h"

#include <array>

namespace content::ui {
namespace {

constexpr float kShift = 120;  ///< Canvas units.

/// Where an entrance starts from, in the order of `Entrance`.
struct Away {
  Vec2 offset;
  float scale = 1;
};
constexpr std::array<Away, 6> kAways{{
    {{0, 0}},
    {{0, 0}, 0.8f},
    {{-kShift, 0}},
    {{kShift, 0}},
    {{0, kShift}},
    {{0, -kShift}},
}};

template <class T>
T& AddTweener(Node node, decltype(T::from) from, decltype(T::to) to, float seconds, Ease ease,
              Loop loop) {
  auto& tweener = node->Add<T>();
  tweener.from = from;
  tweener.to = to;
  tweener.duration = seconds;
  tweener.ease = ease;
  tweener.loop = loop;
  // Looping tweeners run at once; a `kOnce` tweener stays disabled until the game starts it.
  tweener.SetEnabled(loop != Loop::kOnce);
  return tweener;
}

}  // namespace

Animator& OpenClose(Node node, Entrance entrance, std::function<void()> onClosed) {
  const Away away = kAways[static_cast<std::size_t>(entrance)];
  const Ref<CanvasGroup> group = Alpha(node);
  // The resting place is read once, here, so the node must already be where it belongs.
  const Vec2 home = node.rect().AnchoredPosition();
  const auto show = [=](float presence, bool opening) {
    // `kOutBack` carries presence past 1 before it settles. Alpha is clamped, but place and scale
    // overshoot: at 1.1 an entrance from the left stands 12 units beyond home.
    group->alpha = Clamp01(presence);
    group->interactable = opening;
    // Entrances without an offset never write the position, which leaves it free for others to
    // move.
    if (away.offset != Vec2(0)) {
      group->rect().SetAnchoredPosition(home + away.offset * (1 - presence));
    }
    if (away.scale != 1) {
      group->rect().SetLocalScale(Mix(away.scale, 1.0f, presence));
    }
  };

  auto& animator = node->Add<Animator>();
  animator.defaultClip = "Open";
  animator.Clip("Open").Track(0, kOpenSeconds, Ease::kOutBack, [show](float t) { show(t, true); });
  AnimationClip& close = animator.Clip("Close");
  close.Track(0, kCloseSeconds, Ease::kInQuad, [show](float t) { show(1 - t, false); });
  if (onClosed) {
    close.Event(kCloseSeconds, std::move(onClosed));
  }
  return animator;
}

void Pulse(Node node, float scale, float seconds) {
  AddTweener<SizeTweener>(node, Vec3(1), Vec3(scale), seconds, Ease::kInOutSine, Loop::kPingPong);
}

void Spin(Node node, float seconds) {
  // A full turn ends at the angle it began with, and the linear ease keeps the speed even, so the
  // restart does not show.
  AddTweener<TurnTweener>(node, {}, {0, 0, -360}, seconds, Ease::kLinear, Loop::kRestart);
}

void Blink(Node node, float seconds) {
  Alpha(node);
  AddTweener<FadeTweener>(node, 1, 0.3f, seconds, Ease::kInOutSine, Loop::kPingPong);
}

FadeTweener& FadeOnCue(Node node, float from, float to, float seconds) {
  Alpha(node);
  return AddTweener<FadeTweener>(node, from, to, seconds, Ease::kOutQuad, Loop::kOnce);
}

SizeTweener& ScaleOnCue(Node node, float from, float to, float seconds) {
  return AddTweener<SizeTweener>(node, Vec3(from), Vec3(to), seconds, Ease::kOutBack, Loop::kOnce);
}

}  // namespace content::ui
