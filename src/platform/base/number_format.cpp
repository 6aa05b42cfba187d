#include "platform/base/number_format.h"

#include <fmt/format.h>

#include <cmath>

namespace platform {

std::string FormatFixed(double value, int decimals, int integerDigits) {
  const double scale = std::pow(10.0, decimals);
  const double magnitude = std::round(std::abs(value) * scale) / scale;
  const int width = integerDigits + (decimals > 0 ? decimals + 1 : 0);
  const char* sign = value < 0 && magnitude > 0 ? "-" : "";
  return fmt::format("{}{:0{}.{}f}", sign, magnitude, width, decimals);
}

std::string FormatGrouped(double value) {
  constexpr int kGroupSize = 3;
  std::string text = FormatFixed(value);
  const int firstDigit = text.front() == '-' ? 1 : 0;
  for (int at = static_cast<int>(text.size()) - kGroupSize; at > firstDigit; at -= kGroupSize) {
    text.insert(at, 1, ',');
  }
  return text;
}

}  // namespace platform
