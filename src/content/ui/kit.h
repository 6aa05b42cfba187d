// Everything a screen is made from.
#pragma once

#include "content/ui/controls.h"
#include "content/ui/motion.h"
#include "content/ui/pieces.h"
#include "content/ui/pop_up.h"
