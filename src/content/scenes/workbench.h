// A stand-alone scene for trying the runtime: falling bodies, light and shadow, and the widgets.
#pragma once

namespace content {

void RegisterWorkbench();

}  // namespace content
