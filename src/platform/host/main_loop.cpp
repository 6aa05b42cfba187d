/*
 * Runs the game against an SDL window. Each turn waits for its due time, passes on the queued
 * events, matches the screen to the window and reads the sensor, so that the game's frame sees all
 * of it; then it draws and presents. The mouse lock and the haptic pulses go the other way, read
 * back from the input state. A close or a quit ends the loop once the turn is finished.
 */
#include "platform/host/main_loop.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "platform/audio/audio_device.h"
#include "platform/host/display.h"
#include "platform/input/input.h"
#include "platform/scene/application.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFastestRate = 60;
constexpr int kPulseMilliseconds = 40;

/// The accelerometer and the vibration motor, on machines that have them.
class MotionDevices {
 public:
  MotionDevices() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
      for (int i = 0; i < SDL_NumSensors() && !accelerometer_; ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) {
          accelerometer_ = SDL_SensorOpen(i);
        }
      }
    }
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
      motor_ = SDL_HapticOpen(0);
    }
    rumbles_ = motor_ && SDL_HapticRumbleInit(motor_) == 0;
  }
  MotionDevices(const MotionDevices&) = delete;
  ~MotionDevices() { SDL_QuitSubSystem(SDL_INIT_SENSOR | SDL_INIT_HAPTIC); }

  void Update() {
    Vec3 push;
    // The reading fills x, y and z through the address of x. It is the push that holds the device
    // up, in metres per second squared, so at rest and upright (0, 9.8, 0) becomes a pull of about
    // (0, -1, 0) in g.
    if (accelerometer_ && SDL_SensorGetData(accelerometer_, &push.x, 3) == 0) {
      InputFeed::Acceleration(OnScreenAxes(-push / SDL_STANDARD_GRAVITY));
    }
    // Taken even without a motor, so that an old request is not left waiting.
    if (const float pulse = InputFeed::TakeHapticPulse(); pulse > 0 && rumbles_) {
      SDL_HapticRumblePlay(motor_, pulse, kPulseMilliseconds);
    }
  }

 private:
  /// The sensor's axes are those of the device held upright.
  static Vec3 OnScreenAxes(Vec3 pull) {
    switch (SDL_GetDisplayOrientation(0)) {
      // Here gravity pulls along the device's own x: (-1, 0, 0) becomes (0, -1, 0), which is down
      // on the screen.
      case SDL_ORIENTATION_LANDSCAPE:
        return {-pull.y, pull.x, pull.z};
      case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
        return {pull.y, -pull.x, pull.z};
      default:
        return pull;
    }
  }

  SDL_Sensor* accelerometer_ = nullptr;
  SDL_Haptic* motor_ = nullptr;
  bool rumbles_ = false;
};

// SDL counts rows from the top, and the half aims at the pixel's centre. On a screen 720 high, row
// 0 gives 719.5 and row 719 gives 0.5.
Vec2 MousePixel(int x, int y) {
  return {x + 0.5f, Screen::Size().y - y - 0.5f};
}

void FeedTouch(const SDL_TouchFingerEvent& touch) {
  // The mask keeps the number from being negative, so no touch can pass for kMouseFinger, which is
  // -1.
  const int finger = static_cast<int>(touch.fingerId & std::numeric_limits<int>::max());
  const Vec2 pixel = Vec2(touch.x, 1 - touch.y) * Screen::Size();
  if (touch.type == SDL_FINGERDOWN) {
    InputFeed::FingerDown(finger, pixel);
  } else if (touch.type == SDL_FINGERMOTION) {
    InputFeed::FingerMove(finger, pixel);
  } else {
    InputFeed::FingerUp(finger);
  }
}

void FeedClick(const SDL_MouseButtonEvent& click) {
  if (click.button != SDL_BUTTON_LEFT) {
    return;
  }
  if (click.state == SDL_PRESSED) {
    InputFeed::FingerDown(InputFeed::kMouseFinger, MousePixel(click.x, click.y));
  } else {
    InputFeed::FingerUp(InputFeed::kMouseFinger);
  }
}

void FeedKey(const SDL_KeyboardEvent& key) {
  // By place, not by letter, so that W, A, S and D lie together on every keyboard layout.
  std::string name = SDL_GetScancodeName(key.keysym.scancode);
  std::erase(name, ' ');
  InputFeed::Key(name, key.state == SDL_PRESSED);
}

void FeedInput(const SDL_Event& event) {
  switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      FeedTouch(event.tfinger);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      FeedClick(event.button);
      break;
    case SDL_MOUSEMOTION:
      InputFeed::FingerMove(InputFeed::kMouseFinger, MousePixel(event.motion.x, event.motion.y));
      InputFeed::MouseMotion(Vec2(event.motion.xrel, -event.motion.yrel));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      FeedKey(event.key);
      break;
    default:
      break;
  }
}

class MainLoop {
 public:
  MainLoop(Runtime& runtime, const char* title)
      : runtime_(runtime), display_(Display::Kind::kWindow, title) {}

  void Run(const std::function<RenderQuality()>& quality) {
    while (!closed_ && !runtime_.QuitRequested()) {
      const float seconds = AwaitFrame();
      TakeEvents();
      FitScreenToWindow();
      motion_.Update();
      runtime_.Frame(seconds);
      // After the frame, so that a lock the game has just asked for or dropped takes effect at
      // once.
      SDL_SetRelativeMouseMode(Input::PointerLocked() ? SDL_TRUE : SDL_FALSE);
      if (!hidden_) {
        display_.Draw(quality());
        display_.Present();
      } else {
        // Nothing new is drawn while hidden, but a frame presented before still has to be shown.
        display_.ShowPresented();
      }
    }
  }

 private:
  /// Sleeps until the next frame is due, and gives the seconds since the last one.
  float AwaitFrame() {
    const int asked = Application::TargetFrameRate();
    // A request of 0 or less means 60, 30 is kept, and 120 is cut to 60.
    const int rate = asked > 0 ? std::min(asked, kFastestRate) : kFastestRate;
    // A late frame is due now, so lost time is not made up by a burst of short frames.
    due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(due_);
    // Measured between due times, not wake times, so a slightly late wake-up does not make the
    // step jitter.
    return std::chrono::duration<float>(due_ - std::exchange(last_, due_)).count();
  }

  void TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) {
        closed_ = true;
      } else if (event.type == SDL_WINDOWEVENT) {
        OnWindowEvent(event.window.event);
      } else {
        FeedInput(event);
      }
    }
  }

  void OnWindowEvent(int what) {
    // Keys let go while another window has the focus may never be reported here, and would stay
    // held.
    if (what == SDL_WINDOWEVENT_FOCUS_LOST) {
      InputFeed::ReleaseAll();
    }
    constexpr Uint32 kUnseen = SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN;
    // Reads the window's state rather than the kind of event, and tells the runtime only when it
    // changes.
    const bool hidden = SDL_GetWindowFlags(display_.Window()) & kUnseen;
    if (std::exchange(hidden_, hidden) != hidden) {
      runtime_.SetSuspended(hidden);
    }
  }

  void FitScreenToWindow() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(display_.Window(), &size.x, &size.y);
    if (size.x > 0 && size.y > 0 && Vec2(size) != Screen::Size()) {
      runtime_.Resize(size.x, size.y);
    }
  }

  Runtime& runtime_;
  Display display_;
  MotionDevices motion_;
  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
  bool hidden_ = false;
  bool closed_ = false;
};

}  // namespace

void RunInWindow(Runtime& runtime, const char* title,
                 const std::function<RenderQuality()>& quality) {
  MainLoop loop(runtime, title);
  OpenAudioDevice();
  loop.Run(quality);
  // The loop is still alive here, so the window and its GL context exist while the game quits.
  runtime.Quit();
}

std::filesystem::path UserDataDirectory(const char* app) {
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", app), SDL_free);
  if (!path) {
    throw std::runtime_error(std::string("there is no folder for the save: ") + SDL_GetError());
  }
  return path.get();
}

}  // namespace platform
