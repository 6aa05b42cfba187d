// Included by every header of the ads folder, which stands on the runtime alone.
#pragma once

#include "platform/platform.h"

namespace ads {
using namespace platform;
}
