// Included by every content header: content uses the runtime's and the core's names unqualified.
#pragma once

#include "core/prelude.h"

namespace content {
using namespace core;
}
