#include "content/scenes/services.h"

#include "content/prelude.h"

namespace content {

void BuildServices(Launch /*launch*/) {}

}  // namespace content
