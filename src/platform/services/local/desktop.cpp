/*
 * Answers store and device requests without a real service behind them. Results are posted to the
 * main thread instead of being called in place, so callers get them the way they would get a slow
 * answer.
 */
#include "platform/services/local/desktop.h"

#include <SDL.h>

#include "platform/base/log.h"
#include "platform/scene/application.h"

namespace platform {

void DesktopStore::RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) {
  MainThread::Current().Post([done] { done(std::nullopt); });
}

void DesktopStore::LaunchReviewFlow(const ReviewInfo& /*info*/, std::function<void(bool)> done) {
  MainThread::Current().Post([done] { done(false); });
}

void DesktopStore::OpenStorePage() {
  const std::string link = "https://play.google.com/store/apps/details?id=" + storeId_;
  Log::Info("Store page: " + link);
  // The link is logged even when it is not opened. SDL_OpenURL returns 0 on success, so anything
  // else is reported.
  if (opensLinks_ && !storeId_.empty() && SDL_OpenURL(link.c_str()) != 0) {
    Log::Warning(std::string("The store page could not be opened: ") + SDL_GetError());
  }
}

void DesktopDevice::ShowToast(std::string_view text) {
  Log::Info(text);
}

void DesktopDevice::RequestPermission(std::string_view /*name*/, std::function<void()> granted,
                                      std::function<void()> /*denied*/) {
  MainThread::Current().Post(std::move(granted));
}

}  // namespace platform
