// The services that a file stands in for. Given an empty path, they read and write nothing.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/services/analytics.h"
#include "platform/services/notifications.h"
#include "platform/services/remote_settings.h"

namespace platform {

/// A file that play goes on without: the first failure to write it is logged, and no other.
class SideFile {
 public:
  explicit SideFile(std::filesystem::path path) : path_(std::move(path)) {}

  void AppendLine(const std::string& line);
  /// Readers see the old text or the new, never a part.
  void Replace(const std::string& text);

 private:
  void Check(bool written);

  std::filesystem::path path_;
  bool reported_ = false;
};

/// Appends one JSON object a line, each with a `name`.
class AnalyticsFile : public Analytics, public Attribution {
 public:
  explicit AnalyticsFile(std::filesystem::path path) : file_(std::move(path)) {}

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void TrackAdRevenue(const AdRevenue& record) override;

 private:
  SideFile file_;
};

/// Fetches from one JSON object. A value that is not text reads as its JSON.
class SettingsFile : public RemoteSettings {
 public:
  explicit SettingsFile(std::filesystem::path path) : path_(std::move(path)) {}

  void SetDefaults(Values defaults) override { defaults_ = std::move(defaults); }
  void Fetch(std::function<void(FetchOutcome)> done) override;
  FetchInfo LastFetch() const override { return lastFetch_; }
  void Activate() override { active_ = fetched_; }
  ConfigValue GetValue(const std::string& key) const override;

 private:
  bool ReadFile();

  std::filesystem::path path_;
  FetchInfo lastFetch_;
  Values defaults_;
  Values fetched_;
  Values active_;
};

/// Keeps the schedule as a JSON array. Nothing delivers it.
class NotificationsFile : public Notifications {
 public:
  explicit NotificationsFile(std::filesystem::path path) : file_(std::move(path)) {}

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const Notification& notification) override;
  void CancelAll() override;

 private:
  void Write();

  SideFile file_;
  std::map<std::string, NotificationChannel> channels_;
  std::vector<Notification> scheduled_;
};

}  // namespace platform
