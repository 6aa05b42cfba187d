// The game's calls to the local-notification service.
#pragma once

#include <string>

#include "platform/base/date_time.h"

namespace rewards {

struct MyNotification {
  static void CreateChannel();
  /// Schedules the text `des` for the time `timeDelay`; `callBack` is its intent data.
  static void SendPush(const std::string& title, const std::string& des,
                       platform::DateTime timeDelay, const std::string& callBack);
  static void CancelAll();
  static void CancelAllScheduleNotification() { CancelAll(); }
  /// The game never learns which notification opened it.
  static std::string GetNotificationCallback() { return ""; }
};

}  // namespace rewards
