/*
 * Clears the pending notifications when the component starts, and two seconds later books new ones
 * for midday and evening today and for chosen days after. Each booking is an offset in days from
 * 08:00 today, so tomorrow's morning text has offset 1. Its words are picked at random from the
 * list for that time of day, and its id travels as the intent data.
 */
#include "rewards/notifications/notification_control.h"

#include "platform/services/services.h"
#include "rewards/notifications/my_notification.h"

namespace rewards {
namespace {

constexpr float kScheduleAfterSeconds = 2;
constexpr double kSecondsPerDay = 86400;

// Slots are counted in days from 08:00 today.
constexpr int kMorningHour = 8;
// 0.167 of a day is 14428.8 seconds, so this slot falls about half a minute after 12:00. The
// evening's 0.5 gives 20:00.
constexpr double kMidday = 0.167;
constexpr double kEvening = 0.5;
constexpr int kLastHourForTonight = 14;

struct ReminderDay {
  int day;
  bool allSlots;  ///< Otherwise only the morning.
};
constexpr ReminderDay kDays[] = {{1, true},  {2, false}, {3, false}, {5, false},
                                 {7, true},  {14, true}, {21, true}, {30, true},
                                 {40, true}, {50, true}, {60, true}};

}  // namespace

void NotificationControl::Start() {
  MyNotification::CreateChannel();
  MyNotification::CancelAll();
  CallAfter(kScheduleAfterSeconds, [this] { PushNotification(); });
}

void NotificationControl::PushNotification() {
  const DateTime now = Time::Now();
  const auto hour = std::chrono::floor<std::chrono::hours>(now.local - now.Day()).count();
  const DateTime base{now.Day() + std::chrono::hours(kMorningHour), now.utcOffset};
  const auto slot = [&](const std::string& id, double days, const std::vector<std::string>& texts) {
    PusNoti(Random().Pick(texts), base.PlusSeconds(days * kSecondsPerDay), id);
  };

  // The hour is rounded down, so 08:59 still books both of today's slots. From 09:00 to 14:59 only
  // the evening is left, and from 15:00 nothing is booked for today.
  if (hour <= kMorningHour) {
    slot("d0", kMidday, txt12h);
    slot("d0-1", kEvening, txt20h);
  } else if (hour <= kLastHourForTonight) {
    slot("d0-2", kEvening, txt20h);
  }
  for (const auto& [day, allSlots] : kDays) {
    const std::string id = "d" + std::to_string(day);
    slot(id, day, txt8h);
    if (allSlots) {
      slot(id + "-1", day + kMidday, txt12h);
      slot(id + "-2", day + kEvening, txt20h);
    }
  }
}

void NotificationControl::PusNoti(const std::string& t, DateTime d, const std::string& id) {
  MyNotification::SendPush(SystemOf<Services>().device->AppName(), t, d, id);
}

}  // namespace rewards
