// Named clips of tweens with events, of which one plays at a time.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/tween/tween.h"

namespace platform {

/// Times are seconds from the clip's start. It lasts until its last track or event.
class AnimationClip {
 public:
  /// Calls `apply` with the eased share while the track runs. Tracks are applied in the order they
  /// were added, and one that has not begun does nothing.
  AnimationClip& Track(float start, float seconds, Ease ease, std::function<void(float)> apply);
  AnimationClip& Move(Ref<Transform> target, Vec3 from, Vec3 to, float start, float seconds,
                      Ease ease = Ease::kOutQuad);
  AnimationClip& Turn(Ref<Transform> target, Vec3 from, Vec3 to, float start, float seconds,
                      Ease ease = Ease::kOutQuad);
  AnimationClip& Scale(Ref<Transform> target, Vec3 from, Vec3 to, float start, float seconds,
                       Ease ease = Ease::kOutQuad);
  AnimationClip& Event(float time, std::function<void()> call);
  /// The clip that follows this one; its own name makes it loop.
  AnimationClip& Then(std::string next);

 private:
  friend class Animator;

  struct Span {
    float start;
    float seconds;
    Ease ease;
    std::function<void(float)> apply;
  };
  struct Moment {
    float time;
    std::function<void()> call;
  };

  std::vector<Span> tracks_;
  std::vector<Moment> events_;
  std::string next_;
  float length_ = 0;
};

class Animator : public Component {
 public:
  std::string defaultClip;  ///< Plays each time the object is shown.
  bool realTime = true;     ///< Screens animate whatever the time scale; characters do not.

  /// The clip of that name, added if it is new.
  AnimationClip& Clip(const std::string& name) { return clips_[name]; }
  /// Plays from the start. Does nothing on a hidden object; an unknown name is an error.
  void Play(const std::string& name);
  /// The clip that is playing, or that played last.
  const std::string& CurrentClip() const { return currentName_; }
  bool Playing() const { return current_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ApplyTracks(float from, float to) const;

  std::map<std::string, AnimationClip> clips_;
  std::string currentName_;
  const AnimationClip* current_ = nullptr;
  float time_ = 0;
  bool fresh_ = false;  ///< No update since `Play`, so events at time 0 are still due.
  int plays_ = 0;       ///< Tells when an event has started another clip.
};

}  // namespace platform
