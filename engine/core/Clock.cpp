/*
 * Reads the system clock and its local offset, and converts between time points and ISO 8601 text.
 * Parsing moves one index through the text, gives up at the first mismatch and checks the calendar
 * fields before it builds a time. Formatting writes UTC with three decimals, a form the parser
 * accepts.
 */
#include "engine/core/Clock.h"

#include "engine/core/TextScan.h"

#include <cstdio>
#include <ctime>

namespace engine {

UtcTime Clock::LocalNow() const {
  UtcTime now = UtcNow();
  // The offset is asked for at the same instant that it is added to, so a daylight-saving change
  // between two clock reads cannot mix them.
  return now + std::chrono::minutes(LocalOffsetMinutes(now));
}

UtcTime SystemClock::UtcNow() const { return std::chrono::time_point_cast<Millis>(std::chrono::system_clock::now()); }

int SystemClock::LocalOffsetMinutes(UtcTime at) const {
  std::time_t t = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int>(local.tm_gmtoff / 60);
}

std::optional<UtcTime> ParseIso8601(std::string_view s) {
  size_t i = 0;
  int year, month, day, hour, minute, second;
  if (!ScanDigits(s, i, 4, year) || !ScanChar(s, i, '-') || !ScanDigits(s, i, 2, month) || !ScanChar(s, i, '-') ||
      !ScanDigits(s, i, 2, day)) {
    return std::nullopt;
  }
  if (!(ScanChar(s, i, 'T') || ScanChar(s, i, ' ')) || !ScanDigits(s, i, 2, hour) || !ScanChar(s, i, ':') ||
      !ScanDigits(s, i, 2, minute) || !ScanChar(s, i, ':') || !ScanDigits(s, i, 2, second)) {
    return std::nullopt;
  }
  int millis = 0;
  if (ScanChar(s, i, '.')) {
    int digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      // Digits after the third are dropped, not rounded: .1239 gives 123. Shorter fractions are
      // padded below, so .25 gives 25 and then 250.
      if (digits < 3) millis = millis * 10 + (s[i] - '0');
      ++digits;
      ++i;
    }
    if (digits == 0) return std::nullopt;
    for (int k = digits; k < 3; ++k) millis *= 10;
  }
  int offsetMinutes = 0;
  if (ScanChar(s, i, 'Z')) {
  } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    int sign = s[i] == '-' ? -1 : 1;
    ++i;
    int oh, om;
    if (!ScanDigits(s, i, 2, oh)) return std::nullopt;
    // The result is ignored because the colon is optional: +03:30 and +0330 both pass.
    ScanChar(s, i, ':');
    if (!ScanDigits(s, i, 2, om)) return std::nullopt;
    offsetMinutes = sign * (oh * 60 + om);
  } else {
    return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  using namespace std::chrono;
  year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                     std::chrono::day(static_cast<unsigned>(day))};
  // Second 60 is let through for leap seconds and rolls over into the next minute.
  if (!ymd.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  UtcTime t = sys_days(ymd) + hours(hour) + minutes(minute) + seconds(second) + Millis(millis);
  // Local time is ahead of UTC for a positive offset, so it is subtracted: 13:30 at +03:30 has 210
  // minutes and gives 10:00.
  return t - minutes(offsetMinutes);
}

std::string FormatIso8601(UtcTime t) {
  using namespace std::chrono;
  // Floor, not truncation, keeps the time of day positive before 1970: -1 ms becomes
  // 1969-12-31T23:59:59.999Z.
  auto days = floor<std::chrono::days>(t);
  year_month_day ymd{days};
  hh_mm_ss<Millis> hms{t - days};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02ld:%02ld:%02ld.%03ldZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long>(hms.hours().count()), static_cast<long>(hms.minutes().count()),
                static_cast<long>(hms.seconds().count()), static_cast<long>(hms.subseconds().count()));
  return buf;
}

}  // namespace engine
