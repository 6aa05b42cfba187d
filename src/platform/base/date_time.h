// A local date and time, as the wall clock gives it.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct DateTime {
  /// Tenths of a microsecond: the seven fraction digits of the text form.
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

  std::chrono::local_time<Ticks> local;
  std::chrono::minutes utcOffset{0};

  /// The machine's clock. The game asks `Time::Now()`, which can be set.
  static DateTime System();
  /// Reads "2030-01-15T10:00:00" with an optional fraction and an optional "Z" or "+01:00".
  static std::optional<DateTime> Parse(std::string_view text);

  /// ISO 8601 with the offset, and a fraction without trailing zeros.
  std::string ToIso() const;
  std::chrono::local_days Day() const { return std::chrono::floor<std::chrono::days>(local); }
  std::chrono::year_month_day Date() const { return std::chrono::year_month_day(Day()); }
  /// Midnight at the start of this day.
  DateTime StartOfDay() const { return {Day(), utcOffset}; }
  DateTime PlusSeconds(double seconds) const;
  double SecondsSince(const DateTime& earlier) const;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace platform
