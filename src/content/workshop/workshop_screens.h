// The garage's upgrade and customisation screens.
#pragma once

#include "content/ui/layout.h"

namespace garage {
class MainGarageManager;
}

namespace content {

/// `parent` covers the screen, under the garage's top bar and pop-ups.
void BuildWorkshopScreens(garage::MainGarageManager& mgm, ui::Node parent);

}  // namespace content
