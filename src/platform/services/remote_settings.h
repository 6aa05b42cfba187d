// The remote-configuration service: values by key, fetched and then activated.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/base/date_time.h"

namespace platform {

struct ConfigValue {
  std::string text;  ///< Empty for a missing key.

  /// Cut toward zero; none when the text is no number, or one that an int cannot hold.
  std::optional<int> ToInt() const;
};

enum class FetchOutcome { kCompleted, kCancelled, kFailed };

struct FetchInfo {
  enum class Status { kPending, kSuccess, kThrottled, kError };

  Status status = Status::kPending;
  DateTime fetchTime;
  DateTime throttledEndTime;
};

class RemoteSettings {
 public:
  using Values = std::map<std::string, std::string>;

  virtual ~RemoteSettings() = default;

  /// What a key reads as when the activated values lack it.
  virtual void SetDefaults(Values defaults) = 0;
  /// Always asks the server, never a cache; answered later, on the main thread.
  virtual void Fetch(std::function<void(FetchOutcome)> done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual void Activate() = 0;
  virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace platform
