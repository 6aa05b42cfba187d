/*
 * Plays a clip by applying its tracks and firing its events as a clock passes their times. Play
 * resets the clock and shows the first pose; each Update moves it on, applies the tracks and then
 * calls the due events, so an event sees the pose of its frame. At the clip's end the one named by
 * Then starts. plays_ changes when a clip starts or the animator is disabled, which lets Update
 * notice that a callback did either.
 */
#include "platform/tween/animator.h"

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/tween/progress.h"

namespace platform {

AnimationClip& AnimationClip::Track(float start, float seconds, Ease ease,
                                    std::function<void(float)> apply) {
  tracks_.push_back({start, seconds, ease, std::move(apply)});
  length_ = std::max(length_, start + seconds);
  return *this;
}

AnimationClip& AnimationClip::Move(Ref<Transform> target, Vec3 from, Vec3 to, float start,
                                   float seconds, Ease ease) {
  return Track(start, seconds, ease, [=](float t) { target->SetLocalPosition(Mix(from, to, t)); });
}

AnimationClip& AnimationClip::Turn(Ref<Transform> target, Vec3 from, Vec3 to, float start,
                                   float seconds, Ease ease) {
  return Track(start, seconds, ease,
               [=](float t) { target->SetLocalEulerAngles(Mix(from, to, t)); });
}

AnimationClip& AnimationClip::Scale(Ref<Transform> target, Vec3 from, Vec3 to, float start,
                                    float seconds, Ease ease) {
  return Track(start, seconds, ease, [=](float t) { target->SetLocalScale(Mix(from, to, t)); });
}

AnimationClip& AnimationClip::Event(float time, std::function<void()> call) {
  events_.push_back({time, std::move(call)});
  length_ = std::max(length_, time);
  return *this;
}

AnimationClip& AnimationClip::Then(std::string next) {
  next_ = std::move(next);
  return *this;
}

void Animator::Play(const std::string& name) {
  const auto found = clips_.find(name);
  if (found == clips_.end()) {
    throw std::logic_error("\"" + gameObject().name + "\" has no clip \"" + name + "\"");
  }
  // Checked after the lookup, so an unknown name throws even on a hidden object.
  if (!gameObject().ActiveInHierarchy()) {
    return;
  }
  currentName_ = name;
  current_ = &found->second;
  time_ = 0;
  fresh_ = true;
  ++plays_;
  ApplyTracks(0, 0);
}

void Animator::OnEnable() {
  if (!defaultClip.empty() && !current_) {
    Play(defaultClip);
  }
}

void Animator::OnDisable() {
  current_ = nullptr;
  ++plays_;
}

void Animator::Update() {
  if (!current_) {
    return;
  }
  const AnimationClip& clip = *current_;
  const float before = time_;
  const bool first = std::exchange(fresh_, false);
  time_ += realTime ? Time::RealDelta() : Time::Delta();
  ApplyTracks(before, time_);

  const int play = plays_;
  for (const AnimationClip::Moment& event : clip.events_) {
    // An event at 0.5 fires in the update from 0.49 to 0.51, and the next update, from 0.51,
    // counts it as passed. Both tests add the same tolerance, so rounding neither repeats an event
    // nor loses it.
    const bool passedEarlier = !first && event.time <= before + kTimeTolerance;
    if (plays_ == play && !passedEarlier && event.time <= time_ + kTimeTolerance) {
      event.call();
    }
  }
  if (plays_ != play || time_ + kTimeTolerance < clip.length_) {
    return;
  }
  // Cleared first, because Play leaves it untouched on a hidden object.
  current_ = nullptr;
  if (!clip.next_.empty()) {
    Play(clip.next_);
  }
}

void Animator::ApplyTracks(float from, float to) const {
  for (const AnimationClip::Span& track : current_->tracks_) {
    // Testing the step's start against the track's end gives a track its last call at share 1: for
    // one from 0.5 to 0.7, the step from 0.6 to 0.8 still applies it, and the step from 0.8 does
    // not.
    if (to + kTimeTolerance >= track.start && from <= track.start + track.seconds) {
      track.apply(Eased(track.ease, Progress(to - track.start, track.seconds, Loop::kOnce)));
    }
  }
}

}  // namespace platform
