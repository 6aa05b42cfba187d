// What the workbench shows of the small scripts and the developer tools.
#pragma once

#include "content/prelude.h"

namespace content {

/// The hollowed cube, the height-map hills, the spinning props and the scripted car.
void BuildWorkbenchExhibits();
/// The buttons that work the tools, and the inspection cameras that take turns with `eye`; one
/// clears `pile`.
void BuildWorkbenchTools(GameObject& eye, GameObject& pile);

}  // namespace content
