// The analytics and attribution services. Reports are sent and forgotten.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

enum class DependencyStatus { kAvailable, kUnavailableOther };

struct AnalyticsParameter {
  std::string_view name;
  std::variant<std::string, std::int64_t, double> value;
};

class Analytics {
 public:
  // The service's own names for its predefined events and parameters.
  static constexpr std::string_view kEventAdImpression = "ad_impression";
  static constexpr std::string_view kEventScreenView = "screen_view";
  static constexpr std::string_view kAdPlatform = "ad_platform";
  static constexpr std::string_view kAdUnitName = "ad_unit_name";
  static constexpr std::string_view kAdFormat = "ad_format";
  static constexpr std::string_view kValue = "value";
  static constexpr std::string_view kCurrency = "currency";
  static constexpr std::string_view kAdSource = "ad_source";
  static constexpr std::string_view kScreenName = "screen_name";
  static constexpr std::string_view kScreenClass = "screen_class";

  virtual ~Analytics() = default;

  /// Whether this service and remote configuration can run; answered later, on the main thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void LogEvent(std::string_view name,
                        const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

struct AdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  std::string network;
  std::string unit;
  std::string placement;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

}  // namespace platform
