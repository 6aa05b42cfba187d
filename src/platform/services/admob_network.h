// The AdMob ad network, as far as the game uses it. It is called on the main thread, and may call
// back on any. Every member of a set of events must be set.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/services/ad_format.h"

namespace platform {

class GameObject;

/// One loaded interstitial or rewarded ad; it shows once.
class AdmobAd {
 public:
  struct Events {
    std::function<void(std::int64_t micros)> paid;
    std::function<void()> impressionRecorded;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(std::string error)> failedToOpen;
  };

  virtual ~AdmobAd() = default;

  virtual void Subscribe(Events events) = 0;
  virtual std::string ResponseInfo() const = 0;
  virtual bool CanShow() const = 0;
  /// Only a rewarded ad calls `rewarded`.
  virtual void Show(std::function<void()> rewarded) = 0;
  virtual void Destroy() = 0;
};
using AdmobAdPtr = std::shared_ptr<AdmobAd>;

/// A banner of the standard size, at the bottom of the screen.
class AdmobBannerView {
 public:
  using Extras = std::map<std::string, std::string>;
  struct Events {
    std::function<void()> loaded;
    std::function<void(std::string error)> loadFailed;
    std::function<void(std::int64_t micros)> paid;
  };

  virtual ~AdmobBannerView() = default;

  virtual void Load(const Extras& extras) = 0;
  virtual void SetShown(bool shown) = 0;
};

/// The makings of an ad that the game lays out itself.
class NativeAd {
 public:
  enum class View { kHeadline, kBody, kCallToAction, kAdChoicesLogo, kImage };

  std::string headline;
  std::string body;
  std::string callToAction;
  TexturePtr adChoicesLogo;
  std::vector<TexturePtr> images;

  virtual ~NativeAd() = default;

  /// Tells the network which object shows a part, so that it sees impressions and clicks.
  virtual void Register(View view, Ref<GameObject> object) = 0;
  virtual void Destroy() = 0;
};
using NativeAdPtr = std::shared_ptr<NativeAd>;

class AdmobNetwork {
 public:
  virtual ~AdmobNetwork() = default;

  virtual void Initialize(std::function<void()> done) = 0;
  /// `done` gets an ad, or none and an error.
  virtual void Load(AdFormat format, const std::string& unit,
                    std::function<void(AdmobAdPtr, std::string error)> done) = 0;
  virtual std::unique_ptr<AdmobBannerView> CreateBannerView(const std::string& unit,
                                                            AdmobBannerView::Events events) = 0;
  /// `done` gets no ad when the load fails.
  virtual void LoadNative(const std::string& unit, std::function<void(NativeAdPtr)> done) = 0;
};

}  // namespace platform
