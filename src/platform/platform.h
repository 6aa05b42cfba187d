// The parts of the runtime that nearly every component uses.
#pragma once

#include "platform/base/log.h"
#include "platform/base/number_format.h"
#include "platform/base/per_run.h"
#include "platform/math/color.h"
#include "platform/math/math.h"
#include "platform/scene/application.h"
#include "platform/scene/game_object.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/store/prefs.h"
#include "platform/tween/tween.h"
