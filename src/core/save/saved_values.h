// Values that the store keeps as text: colours, and the string arrays of an older save layout.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace core {

/// Stored as the Base64 form of a type byte and four little-endian floats.
void SetColor(const std::string& key, Color color);
/// (0, 0, 0, 0) for a missing key, and, with a logged error, for a corrupt one.
Color GetColor(const std::string& key);

/// Empty for a missing key, and, with a logged error, for a corrupt one.
std::vector<std::string> GetStringArray(const std::string& key);

}  // namespace core
