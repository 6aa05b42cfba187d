// Replaces the game's reminders, at each start, with a fresh set over the next sixty days.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace rewards {

class NotificationControl : public Component {
 public:
  // The texts for morning, midday and evening; none may be empty.
  std::vector<std::string> txt8h;
  std::vector<std::string> txt12h;
  std::vector<std::string> txt20h;

  void Start() override;

  void PushNotification();
  void PusNoti(const std::string& t, DateTime d, const std::string& id);
};

}  // namespace rewards
