// The garage's rate-us pop-up.
#pragma once

#include "content/ui/kit.h"
#include "rewards/ui_rate_ctrl.h"

namespace content {

/// Starts hidden.
rewards::UiRateCtrl& BuildRatePopUp(ui::Node canvas);

}  // namespace content
