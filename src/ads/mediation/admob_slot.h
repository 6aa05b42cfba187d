// The AdMob handling that every strategy shares: starting the network, and the one ad of a format
// that a manager holds.
#pragma once

#include <string>

#include "ads/callbacks.h"
#include "platform/services/admob_network.h"

namespace ads {

struct AdmobStart {
  bool initAdmob = false;  ///< The network has been asked to start.
  bool isInit = false;     ///< It has started.

  /// Acts once. When the network has started, runs `started`, if set, and then loads the AdMob
  /// banner if that is the one in use. This must be a member of `owner`.
  void Request(Component& owner, Action started);
};

/// Must be a member of its owner.
class AdmobSlot {
 public:
  bool isLoading = false;

  // Each is optional.
  Action onLoaded;
  Action onLoadFailed;
  Action onEnded;  ///< The ad was closed, or failed to open.

  AdmobSlot(Component& owner, AdFormat format) : owner_(owner), format_(format) {}

  /// Replaces the held ad.
  void Load(const std::string& unit);
  bool CanShow() const { return ad_ && ad_->CanShow(); }
  /// The ad must be ready.
  void Show();
  /// Does nothing while another ad is up, and logs an error when this one is not ready.
  void ShowIfReady();
  void Destroy();

 private:
  bool IsRewarded() const { return format_ == AdFormat::kRewarded; }
  /// How a log line about this ad begins.
  std::string Title() const { return IsRewarded() ? "Rewarded ad " : "Interstitial ad "; }
  void OnResult(AdmobAdPtr ad, const std::string& error);
  void Subscribe();
  void OnEnded();

  Ref<Component> owner_;
  AdFormat format_;
  AdmobAdPtr ad_;
};

}  // namespace ads
