// The store that the game came from: its in-app review flow and its page for the game.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// A prepared review request; it serves once.
struct ReviewInfo {
  std::string token;
};

/// Answers come later, on the main thread, whether or not the caller is still there.
class AppStore {
 public:
  virtual ~AppStore() = default;

  /// `done` gets nothing on an error.
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
  virtual void LaunchReviewFlow(const ReviewInfo& info,
                                std::function<void(bool succeeded)> done) = 0;
  virtual void OpenStorePage() = 0;
};

}  // namespace platform
