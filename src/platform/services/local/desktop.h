// The store and the device, as a desktop has them.
#pragma once

#include "platform/services/app_store.h"
#include "platform/services/device.h"

namespace platform {

/// There is no review flow, so every request for one fails.
class DesktopStore : public AppStore {
 public:
  DesktopStore(std::string storeId, bool opensLinks)
      : storeId_(std::move(storeId)), opensLinks_(opensLinks) {}

  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) override;
  void LaunchReviewFlow(const ReviewInfo& info, std::function<void(bool)> done) override;
  void OpenStorePage() override;

 private:
  std::string storeId_;
  bool opensLinks_;
};

/// Grants every permission, and writes toasts to the log.
class DesktopDevice : public Device {
 public:
  explicit DesktopDevice(bool online) : online_(online) {}

  std::string AppName() const override { return "Kerbline"; }
  bool IsOnline() const override { return online_; }
  void ShowToast(std::string_view text) override;
  bool HasPermission(std::string_view /*name*/) const override { return true; }
  void RequestPermission(std::string_view name, std::function<void()> granted,
                         std::function<void()> denied) override;

 private:
  bool online_;
};

}  // namespace platform
