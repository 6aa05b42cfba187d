// The typefaces.
#pragma once

#include <string_view>

namespace platform {

enum class Font { kRegular, kItalic, kBold, kBoldItalic, kIcons };

/// Opens every typeface now; throws `std::runtime_error` with a line for the player when one is
/// missing. Without this call each is opened when first drawn.
void RequireFonts();

bool IconExists(std::string_view name);

}  // namespace platform
