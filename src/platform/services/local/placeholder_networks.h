// Two ad networks that stay on this machine. Any unit but an empty one fills after a short delay,
// at a fixed price, with an ad that is plainly marked as a placeholder.
#pragma once

#include <memory>

#include "platform/services/admob_network.h"
#include "platform/services/max_network.h"

namespace platform {

std::shared_ptr<MaxNetwork> MakePlaceholderMax();
std::shared_ptr<AdmobNetwork> MakePlaceholderAdmob();

}  // namespace platform
