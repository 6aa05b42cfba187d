// Local notifications: reminders that the system delivers while the game is closed.
#pragma once

#include <string>

#include "platform/base/date_time.h"

namespace platform {

struct NotificationChannel {
  enum class Importance { kLow, kDefault, kHigh };

  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::kDefault;
};

struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  DateTime fireTime;
  std::string intentData;
  std::string channel;
};

class Notifications {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Schedule(const Notification& notification) = 0;
  /// Both the scheduled and the posted.
  virtual void CancelAll() = 0;
};

}  // namespace platform
