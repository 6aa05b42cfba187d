#include "content/scenes/services.h"

#include "content/ads/ad_services.h"
#include "content/prelude.h"
#include "content/scenes/reminders.h"

namespace content {

void BuildServices(Launch launch) {
  BuildAdServices(/*endsSplash=*/launch == Launch::kThroughSplash);
  BuildReminders();
}

}  // namespace content
