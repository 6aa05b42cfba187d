/*
 * Converts between text in the ISO 8601 style and a local time with its offset from UTC. `Parse`
 * reads the date and time first, then hands the remaining text to `TakeFraction` and `ParseOffset`
 * in turn; `ToIso` writes the same parts in the same order.
 */
#include "platform/base/date_time.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>

namespace platform {
namespace {

namespace chrono = std::chrono;

// A tick is a ten-millionth of a second, so seven digits of fraction are a count of ticks.
constexpr int kFractionDigits = 7;

/// Takes ".1234" off the front of `rest`.
DateTime::Ticks TakeFraction(std::string_view& rest) {
  if (!rest.starts_with('.')) {
    return {};
  }
  rest.remove_prefix(1);
  std::string digits(rest.substr(0, rest.find_first_not_of("0123456789")));
  rest.remove_prefix(digits.size());
  // Pads or cuts to seven digits: "1234" becomes 1234000 ticks, and an eighth digit is dropped. A
  // point without digits gives zero.
  digits.resize(kFractionDigits, '0');
  return DateTime::Ticks(std::stoll(digits));
}

std::optional<chrono::minutes> ParseOffset(std::string_view text) {
  // Text without an offset is taken as UTC.
  if (text.empty() || text == "Z") {
    return chrono::minutes(0);
  }
  char sign = 0;
  int hours = 0;
  int minutes = 0;
  int used = 0;
  const std::string copy(text);
  const int fields = std::sscanf(copy.c_str(), "%c%2d:%2d%n", &sign, &hours, &minutes, &used);
  // `%n` isn't counted among the fields. Comparing `used` with the length turns down anything
  // after the minutes.
  if (fields != 3 || used != std::ssize(text) || (sign != '+' && sign != '-')) {
    return std::nullopt;
  }
  const chrono::minutes offset = chrono::hours(hours) + chrono::minutes(minutes);
  // The sign covers hours and minutes together: "-05:30" is -330 minutes, not -270.
  return sign == '-' ? -offset : offset;
}

}  // namespace

DateTime DateTime::System() {
  const auto now = chrono::system_clock::now();
  const std::time_t seconds = chrono::system_clock::to_time_t(now);
  std::tm parts{};
  localtime_r(&seconds, &parts);
  // `tm_gmtoff` is in seconds east of UTC, with daylight saving included, so adding it to the UTC
  // time gives local time.
  const auto offset = chrono::duration_cast<chrono::minutes>(chrono::seconds(parts.tm_gmtoff));
  const auto sinceEpoch = chrono::duration_cast<Ticks>(now.time_since_epoch());
  return {chrono::local_time<Ticks>(sinceEpoch + offset), offset};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  unsigned year = 0;
  unsigned month = 0;
  unsigned day = 0;
  unsigned hour = 0;
  unsigned minute = 0;
  unsigned second = 0;
  int used = 0;
  const std::string copy(text);
  const int fields = std::sscanf(copy.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%n", &year, &month, &day,
                                 &hour, &minute, &second, &used);
  // Six fields mean that the text matched up to the seconds, so `used` has been set. A leap
  // second, 60, is refused.
  if (fields != 6 || month > 12 || day > 31 || hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  const chrono::year_month_day date{chrono::year(static_cast<int>(year)), chrono::month(month),
                                    chrono::day(day)};
  std::string_view rest = text.substr(used);
  const Ticks fraction = TakeFraction(rest);
  const std::optional<chrono::minutes> offset = ParseOffset(rest);
  // Catches what the limits above let through, such as 30 February or month 0.
  if (!date.ok() || !offset) {
    return std::nullopt;
  }
  const auto timeOfDay = chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
  return DateTime{chrono::local_days(date) + timeOfDay + fraction, *offset};
}

std::string DateTime::ToIso() const {
  const chrono::year_month_day date = Date();
  const chrono::hh_mm_ss time(local - Day());
  std::string fraction = fmt::format(".{:0{}}", time.subseconds().count(), kFractionDigits);
  // Cuts trailing zeros, and the point if nothing else is left: ".1234000" becomes ".1234". For
  // ".0000000" the search finds nothing, and `npos` + 1 wraps to 0, so the whole string goes.
  fraction.erase(fraction.find_last_not_of(".0") + 1);
  // Holds the size and the sign apart, so -330 minutes is written as "-05:30".
  const chrono::hh_mm_ss offset(utcOffset);
  return fmt::format(
      "{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", static_cast<int>(date.year()),
      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
      time.minutes().count(), time.seconds().count(), fraction, offset.is_negative() ? '-' : '+',
      offset.hours().count(), offset.minutes().count());
}

DateTime DateTime::PlusSeconds(double seconds) const {
  // Rounds to the nearest tick, where a plain cast would cut towards zero. Negative seconds go
  // back.
  return {local + chrono::round<Ticks>(chrono::duration<double>(seconds)), utcOffset};
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  // Negative when `earlier` is in fact the later one.
  return chrono::duration<double>(local - earlier.local).count();
}

}  // namespace platform
