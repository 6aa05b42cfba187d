/*
 * Keeps analytics, remote settings and notifications in local files. Analytics and notifications
 * write through SideFile, which turns a failed write into a single warning, so callers never learn
 * of it. Settings are only read: Fetch fills fetched_, Activate copies that to active_, and
 * GetValue looks there before the defaults.
 */
#include "platform/services/local/file_services.h"

#include <fstream>
#include <sstream>

#include "platform/base/log.h"
#include "platform/base/outside_json.h"
#include "platform/scene/application.h"
#include "platform/scene/time.h"

namespace platform {

void SideFile::AppendLine(const std::string& line) {
  if (!path_.empty()) {
    // The stream is opened for each line, and std::endl flushes it before the state is tested, so
    // a failed write is noticed here.
    Check(static_cast<bool>(std::ofstream(path_, std::ios::app) << line << std::endl));
  }
}

void SideFile::Replace(const std::string& text) {
  if (path_.empty()) {
    return;
  }
  // The draft sits beside the target, as in `notifications.json.new`, so the rename stays within
  // one folder.
  const std::filesystem::path draft = path_.string() + ".new";
  const bool written = static_cast<bool>(std::ofstream(draft) << text << std::endl);
  std::error_code error;
  // A failed draft is not renamed, so the old file stays as it was. The error code keeps a failed
  // rename from throwing.
  if (written) {
    std::filesystem::rename(draft, path_, error);
  }
  Check(written && !error);
}

void SideFile::Check(bool written) {
  if (!written && !reported_) {
    reported_ = true;
    Log::Warning("Cannot write " + path_.string());
  }
}

void AnalyticsFile::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  MainThread::Current().Post([done] { done(DependencyStatus::kAvailable); });
}

void AnalyticsFile::LogEvent(std::string_view name,
                             const std::vector<AnalyticsParameter>& parameters) {
  // A parameter called `name` or `time` would replace the event's own, since all share one object.
  Json line = {{"name", name}, {"time", Time::Now().ToIso()}};
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { line[std::string(parameter.name)] = value; },
               parameter.value);
  }
  // An indent of -1 keeps the object on one line, and `replace` substitutes invalid UTF-8 where
  // the default would throw.
  file_.AppendLine(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void AnalyticsFile::SetUserProperty(std::string_view name, std::string_view value) {
  LogEvent("user_property", {{"property", std::string(name)}, {"value", std::string(value)}});
}

void AnalyticsFile::TrackAdRevenue(const AdRevenue& record) {
  LogEvent("ad_revenue", {{"source", record.source},
                          {"revenue", record.revenue},
                          {"currency", record.currency},
                          {"network", record.network},
                          {"unit", record.unit},
                          {"placement", record.placement}});
}

void SettingsFile::Fetch(std::function<void(FetchOutcome)> done) {
  const bool read = ReadFile();
  // Set before the answer is posted, so LastFetch is already up to date when `done` runs.
  lastFetch_ = {.status = read ? FetchInfo::Status::kSuccess : FetchInfo::Status::kError,
                .fetchTime = Time::Now()};
  const FetchOutcome outcome = read ? FetchOutcome::kCompleted : FetchOutcome::kFailed;
  MainThread::Current().Post([done, outcome] { done(outcome); });
}

bool SettingsFile::ReadFile() {
  if (path_.empty()) {
    return false;
  }
  std::ostringstream text;
  // A file that cannot be opened leaves the text empty, which ends in the warning below.
  text << std::ifstream(path_).rdbuf();
  const std::optional<Json> json = ParseOutsideJson(text.str());
  if (!json || !json->is_object()) {
    Log::Warning(path_.string() + " is missing or is not a JSON object; there will be no ads.");
    return false;
  }
  // Cleared only after a good parse, so a failed fetch keeps the values of the last one that
  // worked.
  fetched_.clear();
  for (const auto& item : json->items()) {
    const Json& value = item.value();
    // The string "on" is stored without its quotes, while 5 becomes "5" and true becomes "true".
    fetched_[item.key()] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return true;
}

ConfigValue SettingsFile::GetValue(const std::string& key) const {
  for (const Values* values : {&active_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) {
      return {found->second};
    }
  }
  return {};
}

void NotificationsFile::RegisterChannel(const NotificationChannel& channel) {
  channels_[channel.id] = channel;
}

void NotificationsFile::Schedule(const Notification& notification) {
  scheduled_.push_back(notification);
  Write();
}

void NotificationsFile::CancelAll() {
  scheduled_.clear();
  Write();
}

// Rewrites the whole schedule each time. The list starts empty in a new run, so the first write
// replaces what an earlier run left.
void NotificationsFile::Write() {
  // Indexed by NotificationChannel::Importance, so the order must match that enum.
  constexpr std::array kImportances = {"low", "default", "high"};
  Json all = Json::array();
  for (const Notification& notification : scheduled_) {
    // An unregistered channel is created here with empty texts and default importance.
    const NotificationChannel& channel = channels_[notification.channel];
    all.push_back({{"title", notification.title},
                   {"text", notification.text},
                   {"smallIcon", notification.smallIcon},
                   {"largeIcon", notification.largeIcon},
                   {"fireTime", notification.fireTime.ToIso()},
                   {"intentData", notification.intentData},
                   {"channel", notification.channel},
                   {"channelName", channel.name},
                   {"channelDescription", channel.description},
                   {"channelImportance", kImportances[static_cast<int>(channel.importance)]}});
  }
  file_.Replace(all.dump(2));
}

}  // namespace platform
