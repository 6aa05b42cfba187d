// The MAX ad network, as far as the game uses it. It is called on the main thread, and may call
// back on any.
#pragma once

#include <functional>
#include <string>

#include "platform/services/ad_format.h"

namespace platform {

struct MaxAdInfo {
  std::string adUnitIdentifier;
  std::string placement;
  std::string adFormat;
  std::string networkName;
  double revenue = 0;  ///< US dollars for one impression.
};

/// All must be set.
struct MaxAdEvents {
  std::function<void(MaxAdInfo)> loaded;
  std::function<void(std::string errorCode)> loadFailed;
  std::function<void()> displayed;
  std::function<void(std::string errorCode)> displayFailed;
  std::function<void()> clicked;
  std::function<void()> hidden;
  std::function<void()> rewardReceived;
  std::function<void(MaxAdInfo)> revenuePaid;
};

class MaxNetwork {
 public:
  virtual ~MaxNetwork() = default;

  virtual void Initialize(const std::string& sdkKey, std::function<void()> done) = 0;
  /// Comes before the format's first load.
  virtual void Subscribe(AdFormat format, MaxAdEvents events) = 0;

  virtual void Load(AdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unit) const = 0;
  virtual void Show(AdFormat format, const std::string& unit) = 0;

  /// At the bottom centre. The network loads and refreshes it by itself.
  virtual void CreateBanner(const std::string& unit) = 0;
  virtual void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerShown(const std::string& unit, bool shown) = 0;

  /// The player is where the consent flow applies.
  virtual bool ConsentFlowApplies() const = 0;
  virtual void ShowConsentForExistingUser(std::function<void()> done) = 0;
};

}  // namespace platform
