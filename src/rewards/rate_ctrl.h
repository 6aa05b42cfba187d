// Asks the store for a review, or opens the game's page there when that fails.
#pragma once

#include <optional>

#include "core/prelude.h"
#include "platform/services/app_store.h"

namespace rewards {

class RateCtrl : public Component {
 public:
  static inline Ref<RateCtrl> Instance;

  void RateAndReview();
  /// Prepares a review. With `force` it is then launched, or the store page opens.
  void InitReview(bool force);
  void DirectlyOpen();

  void Awake() override;
  void Start() override { InitReview(false); }

 private:
  void Launch();

  std::optional<ReviewInfo> _playReviewInfo;
  int request_ = 0;  ///< Only the newest request's answer counts.
};

}  // namespace rewards
