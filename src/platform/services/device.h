// What the game asks of the device it runs on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Device {
 public:
  virtual ~Device() = default;

  virtual std::string AppName() const = 0;
  /// Any network can be reached.
  virtual bool IsOnline() const = 0;
  virtual void ShowToast(std::string_view text) = 0;

  virtual bool HasPermission(std::string_view name) const = 0;
  /// One of the two is called later, on the main thread, whether or not the caller is still there.
  virtual void RequestPermission(std::string_view name, std::function<void()> granted,
                                 std::function<void()> denied) = 0;
};

}  // namespace platform
