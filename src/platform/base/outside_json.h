// Reads JSON that came from outside the game. Include it in source files only.
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/json.h"

namespace platform {

/// None when the text is malformed, or nested so deeply that copying it could exhaust the stack.
std::optional<Json> ParseOutsideJson(std::string_view text);

}  // namespace platform
