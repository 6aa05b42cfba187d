/*
 * Builds the ad services, records, reminders and rating control in turn; the launch mode affects
 * the ads alone, through endsSplash.
 */
#include "content/scenes/services.h"

#include "content/ads/ad_services.h"
#include "content/prelude.h"
#include "content/scenes/records.h"
#include "content/scenes/reminders.h"
#include "rewards/rate_ctrl.h"

namespace content {

void BuildServices(Launch launch) {
  BuildAdServices(/*endsSplash=*/launch == Launch::kThroughSplash);
  BuildRecords();
  BuildReminders();
  GameObject::Create("RateCtrl").Add<rewards::RateCtrl>();
}

}  // namespace content
