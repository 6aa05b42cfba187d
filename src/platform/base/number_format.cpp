#include "platform/base/number_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

/// Below 2^63, so that a whole magnitude converts to an integer exactly.
constexpr double kLargestExactWhole = 1e18;

/// The whole numbers that the screens show every frame, without the formatting library. It gives
/// the same digits as `FormatFixed` with no decimals, for a magnitude that is already rounded.
std::string FormatWhole(const char* sign, double magnitude, int integerDigits) {
  char digits[24];
  const auto written =
      std::to_chars(std::begin(digits), std::end(digits), static_cast<std::uint64_t>(magnitude));
  const auto count = static_cast<int>(written.ptr - digits);
  std::string text(sign);
  text.append(static_cast<std::size_t>(std::max(integerDigits - count, 0)), '0');
  text.append(digits, written.ptr);
  return text;
}

}  // namespace

std::string FormatFixed(double value, int decimals, int integerDigits) {
  // With no decimals the scale is 1, which changes nothing.
  const double scale = decimals == 0 ? 1 : std::pow(10.0, decimals);
  const double magnitude =
      decimals == 0 ? std::round(std::abs(value)) : std::round(std::abs(value) * scale) / scale;
  const int width = integerDigits + (decimals > 0 ? decimals + 1 : 0);
  const char* sign = value < 0 && magnitude > 0 ? "-" : "";
  if (decimals == 0 && magnitude < kLargestExactWhole) {
    return FormatWhole(sign, magnitude, integerDigits);
  }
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
