// Included by every game header: the runtime's common parts, and the namespaces that may use each
// other's names unqualified.
#pragma once

#include "platform/platform.h"

namespace core {
using namespace platform;
}
namespace world {
using namespace core;
}
namespace garage {
using namespace core;
}
namespace rewards {
using namespace core;
}
namespace kits {
using namespace core;
}
