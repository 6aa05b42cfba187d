/*
 * Passes notifications to the platform's service, all under one channel id, so `CreateChannel`
 * belongs before the first `SendPush`.
 */
#include "rewards/notifications/my_notification.h"

#include "platform/services/services.h"

namespace rewards {
namespace {

constexpr const char* kChannelId = "default_channel";

platform::Notifications& Service() {
  return *platform::SystemOf<platform::Services>().notifications;
}

}  // namespace

void MyNotification::CreateChannel() {
  Service().RegisterChannel({kChannelId, "Default Channel", "Generic notifications"});
}

// `timeDelay` is a `DateTime`, a moment and not a length of time; `callBack` is handed on unread.
void MyNotification::SendPush(const std::string& title, const std::string& des,
                              platform::DateTime timeDelay, const std::string& callBack) {
  Service().Schedule({title, des, "smallicon", "largeicon", timeDelay, callBack, kChannelId});
}

void MyNotification::CancelAll() {
  Service().CancelAll();
}

}  // namespace rewards
