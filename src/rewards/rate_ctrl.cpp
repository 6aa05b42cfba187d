/*
 * Fetches a review ticket at the start and launches it when the player agrees to rate. Without a
 * ticket, a forced request fetches one and launches it on arrival. If the request or the launch
 * fails then, the store page opens.
 */
#include "rewards/rate_ctrl.h"

#include "platform/services/services.h"

namespace rewards {
namespace {

AppStore& Store() {
  return *SystemOf<Services>().store;
}

}  // namespace

void RateCtrl::Awake() {
  Instance = this;
  gameObject().KeepAcrossScenes();
}

void RateCtrl::RateAndReview() {
  if (_playReviewInfo) {
    Launch();
  } else {
    InitReview(true);
  }
}

void RateCtrl::InitReview(bool force) {
  const Ref<RateCtrl> self = this;
  Store().RequestReviewFlow([self, force, request = ++request_](std::optional<ReviewInfo> info) {
    if (!self || self->request_ != request) {
      return;
    }
    self->_playReviewInfo = std::move(info);
    if (force && self->_playReviewInfo) {
      self->Launch();
    } else if (force) {
      self->DirectlyOpen();
    }
  });
}

void RateCtrl::Launch() {
  const Ref<RateCtrl> self = this;
  // Needs a ticket. Taking it out leaves the member empty, so the next rating requests a new one.
  Store().LaunchReviewFlow(*std::exchange(_playReviewInfo, std::nullopt), [self](bool succeeded) {
    if (self && !succeeded) {
      self->DirectlyOpen();
    }
  });
}

void RateCtrl::DirectlyOpen() {
  Store().OpenStorePage();
}

}  // namespace rewards
