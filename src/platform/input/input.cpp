/*
 * Gathers what the host reports and turns it into the state the game reads. Feed calls queue
 * events and add up mouse motion; BeginFrame applies the events in order to the pointer and the
 * held keys, keeps those that changed something as the frame's events, and then moves the axes.
 * The queries read that result. Acceleration, haptic pulses and the pointer lock skip the queue
 * and are stored at once.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/scene/system.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

using Kind = InputEvent::Kind;

constexpr float kAxisUnitsPerSecond = 3;
constexpr float kMouseUnitsPerPixel = 0.1f;

struct AxisKeys {
  std::string_view name;
  std::array<std::string_view, 2> negative;
  std::array<std::string_view, 2> positive;
};
constexpr std::array<AxisKeys, 3> kAxes{{
    {"Horizontal", {"left", "a"}, {"right", "d"}},
    {"Vertical", {"down", "s"}, {"up", "w"}},
    {"Jump", {}, {"space"}},
}};

struct InputState : System {
  // Fed since the frame began.
  std::vector<InputEvent> pending;
  Vec2 pendingMotion;

  std::vector<InputEvent> events;
  /// The keys held, by plain name. Rarely more than a few, so a list is quicker to search than a
  /// tree.
  std::vector<std::string> keys;

  bool Holds(std::string_view plain) const { return std::ranges::find(keys, plain) != keys.end(); }
  std::array<float, kAxes.size()> axes{};
  Vec2 pointer;
  Vec2 motion;
  Vec3 acceleration;
  float pulse = 0;
  bool pointerLocked = false;

  float Raw(const AxisKeys& axis) const {
    const auto held = [this](const auto& pair) {
      return Holds(pair[0]) || Holds(pair[1]) ? 1.0f : 0.0f;
    };
    // Opposite keys cancel: left and d together give 0.
    return held(axis.positive) - held(axis.negative);
  }

  /// False for an event that changes nothing, such as a key's repeat.
  bool Apply(const InputEvent& event) {
    switch (event.kind) {
      case Kind::kFingerDown:
      case Kind::kFingerMove:
        pointer = event.position;
        return true;
      case Kind::kKeyDown:
        if (Holds(event.key)) {
          return false;
        }
        keys.push_back(event.key);
        return true;
      case Kind::kKeyUp:
        // The release of a key no longer held, as after kReleaseAll, is dropped.
        return std::erase(keys, event.key) > 0;
      case Kind::kReleaseAll:
        keys.clear();
        return true;
      case Kind::kFingerUp:
        break;
    }
    return true;
  }

  // A key pressed and released between two frames leaves both events but is not in keys
  // afterwards, so KeyDown sees the tap and Key does not.
  void BeginFrame() override {
    events.clear();
    for (InputEvent& event : pending) {
      if (Apply(event)) {
        events.push_back(std::move(event));
      }
    }
    pending.clear();
    motion = std::exchange(pendingMotion, {});

    for (std::size_t i = 0; i < kAxes.size(); ++i) {
      const float raw = Raw(kAxes[i]);
      const float start = raw * axes[i] < 0 ? 0 : axes[i];  // Reversing skips the way back.
      // With a delta of 1/60 each step is 0.05. If right had reached 0.8 and only left is now
      // held, the axis goes straight to -0.05.
      axes[i] = MoveTowards(start, raw, kAxisUnitsPerSecond * Time::RealDelta());
    }
  }
};

InputState& State() {
  return SystemOf<InputState>();
}

}  // namespace

void InputFeed::FingerDown(int finger, Vec2 position) {
  State().pending.push_back({Kind::kFingerDown, finger, position});
}

void InputFeed::FingerMove(int finger, Vec2 position) {
  State().pending.push_back({Kind::kFingerMove, finger, position});
}

void InputFeed::FingerUp(int finger) {
  State().pending.push_back({Kind::kFingerUp, finger});
}

void InputFeed::MouseMotion(Vec2 pixels) {
  State().pendingMotion += pixels;
}

void InputFeed::Key(std::string_view name, bool down) {
  // Stored in plain form, "Left Shift" as "leftshift", because held keys and events are compared
  // by exact match.
  State().pending.push_back(
      {.kind = down ? Kind::kKeyDown : Kind::kKeyUp, .key = Input::KeyName(name)});
}

void InputFeed::Acceleration(Vec3 acceleration) {
  State().acceleration = acceleration;
}

void InputFeed::ReleaseAll() {
  State().pending.push_back({Kind::kReleaseAll});
}

float InputFeed::TakeHapticPulse() {
  return std::exchange(State().pulse, 0.0f);
}

Vec2 Input::Pointer() {
  return State().pointer;
}

Vec2 Input::MouseDelta() {
  return State().motion * kMouseUnitsPerPixel;
}

bool Input::Key(std::string_view name) {
  const InputState& state = State();
  if (state.keys.empty()) {
    return false;
  }
  if (state.Holds(name)) {
    return true;
  }
  // The controls ask by plain names every frame. Small letters and digits stay as they are, so
  // a name of only those that is not held as it stands is not held at all.
  const bool plain = std::ranges::all_of(name, [](char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9');
  });
  // Reached by names such as "LeftShift", which match only once folded to "leftshift".
  return !plain && state.Holds(KeyName(name));
}

bool Input::KeyDown(std::string_view name) {
  // Looks at the frame's events, not the held keys, so a key held since an earlier frame gives
  // false.
  return std::ranges::any_of(Events(), [name](const InputEvent& event) {
    return event.kind == Kind::kKeyDown && event.key == KeyName(name);
  });
}

float Input::AxisRaw(std::string_view name) {
  const auto axis = std::ranges::find(kAxes, name, &AxisKeys::name);
  return axis == kAxes.end() ? 0 : State().Raw(*axis);
}

float Input::Axis(std::string_view name) {
  const auto axis = std::ranges::find(kAxes, name, &AxisKeys::name);
  // The values run parallel to kAxes, so the place found there is the index here; an unknown name
  // gives 0.
  return axis == kAxes.end() ? 0 : State().axes[axis - kAxes.begin()];
}

Vec3 Input::Acceleration() {
  // The sum is not limited: a tilt of 0.5 with right fully held gives 1.5.
  return State().acceleration + kRight * Axis("Horizontal");
}

void Input::HapticPulse(float amplitude) {
  // Requests made before the host's next read do not add up: 0.3 and 0.8 give 0.8.
  State().pulse = std::max(State().pulse, Clamp01(amplitude));
}

void Input::SetPointerLocked(bool locked) {
  State().pointerLocked = locked;
}

bool Input::PointerLocked() {
  return State().pointerLocked;
}

const std::vector<InputEvent>& Input::Events() {
  // BeginFrame clears and refills this list, so a reference kept across frames shows the newer
  // events.
  return State().events;
}

std::string Input::KeyName(std::string_view name) {
  std::string plain;
  // Unsigned, because std::tolower is undefined for most negative values, which a plain char can
  // hold.
  for (const unsigned char letter : name) {
    if (letter != ' ') {
      plain += static_cast<char>(std::tolower(letter));
    }
  }
  return plain;
}

}  // namespace platform
