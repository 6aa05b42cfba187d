/*
 * Reads a setting's text as a whole number, accepting only text that is numeric to its end.
 */
#include "platform/services/remote_settings.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

std::optional<int> ConfigValue::ToInt() const {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  const bool fits = std::abs(number) <= std::numeric_limits<int>::max();
  // "2.9" gives 2, while "12px" stops early and "nan" fails `fits`, so both give none.
  if (error != std::errc() || stop != end || !fits) {
    return std::nullopt;
  }
  return static_cast<int>(number);
}

}  // namespace platform
