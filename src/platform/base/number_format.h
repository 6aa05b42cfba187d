// Numbers as the screens show them. Halves round away from zero, and there is no "-0".
#pragma once

#include <string>

namespace platform {

/// No decimals, with digit grouping: 12345.6 is "12,346".
std::string FormatGrouped(double value);

/// A fixed count of decimals and at least `integerDigits` before the point: (7.5, 1, 2) is "07.5".
std::string FormatFixed(double value, int decimals = 0, int integerDigits = 1);

}  // namespace platform
