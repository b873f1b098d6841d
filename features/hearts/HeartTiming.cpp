#include "features/hearts/HeartTiming.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/TextScan.h"
#include "engine/text/Shaping.h"

namespace vajeh::hearts {

using namespace std::chrono;

namespace {
engine::UtcTime WholeSeconds(engine::UtcTime t) { return time_point_cast<seconds>(t); }

}  // namespace

std::string FormatHeartTime(engine::UtcTime t) {
  auto day = floor<days>(t);
  year_month_day ymd{day};
  hh_mm_ss<seconds> hms{floor<seconds>(t - day)};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02ld:%02ld:%02ld", static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), static_cast<long>(hms.hours().count()),
                static_cast<long>(hms.minutes().count()), static_cast<long>(hms.seconds().count()));
  return buf;
}

std::optional<engine::UtcTime> ParseHeartTime(std::string_view original) {
  std::string text(original);
  for (char& c : text) {
    if (c == '-') c = '/';
  }
  std::string_view s = text;
  size_t firstEnd = s.find_first_of("/ ");
  bool yearFirst = firstEnd == 4;
  size_t i = 0;
  int a, b, c, hour, minute, second;
  bool ok = yearFirst
                ? (engine::ScanDigits(s, i, 4, a) && engine::ScanChar(s, i, '/') && engine::ScanDigits(s, i, 2, b) &&
                   engine::ScanChar(s, i, '/') && engine::ScanDigits(s, i, 2, c))
                : (engine::ScanDigits(s, i, 2, a) && engine::ScanChar(s, i, '/') && engine::ScanDigits(s, i, 2, b) &&
                   engine::ScanChar(s, i, '/') && engine::ScanDigits(s, i, 4, c));
  ok = ok && engine::ScanChar(s, i, ' ') && engine::ScanDigits(s, i, 2, hour) && engine::ScanChar(s, i, ':') &&
       engine::ScanDigits(s, i, 2, minute) && engine::ScanChar(s, i, ':') && engine::ScanDigits(s, i, 2, second) &&
       i == s.size();
  if (!ok) return std::nullopt;
  int year = yearFirst ? a : c, month = yearFirst ? b : a, dayOfMonth = yearFirst ? c : b;
  year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                     std::chrono::day(static_cast<unsigned>(dayOfMonth))};
  if (!ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return engine::UtcTime(sys_days(ymd) + hours(hour) + minutes(minute) + std::chrono::seconds(second));
}

void HeartTimer::Check(HeartState& s, engine::UtcTime now) const {
  double t = std::fabs(duration<double>(WholeSeconds(now) - s.reference).count());
  s.totalSeconds = t;
  if (t >= period_ * s.maxHeartNumber) {
    Increase(s, s.maxHeartNumber, false, now);
  } else if (t < period_) {
    Increase(s, 0, false, now);
  } else {
    Increase(s, static_cast<int>(std::floor(t / period_)), false, now);
  }
}

void HeartTimer::Increase(HeartState& s, int amount, bool isLive, engine::UtcTime now) const {
  s.heartAmount += amount;
  if (s.heartAmount >= s.maxHeartNumber) {
    s.heartAmount = s.maxHeartNumber;
    s.timerGoing = false;
    s.leftTime = 0;
    return;
  }
  if (amount == 0) {
    s.leftTime = period_ - s.totalSeconds;
  } else if (amount == 1 && isLive) {
    s.leftTime = period_;
    s.reference = WholeSeconds(now);
  } else {
    s.leftTime = (amount + 1) * period_ - s.totalSeconds;
    s.reference = WholeSeconds(now);
  }
  s.timerGoing = true;
}

bool HeartTimer::Decrease(HeartState& s, engine::UtcTime now) const {
  if (s.heartAmount <= 0) return false;
  if (s.heartAmount >= s.maxHeartNumber) {
    s.heartAmount -= 1;
    s.leftTime = period_;
    s.reference = WholeSeconds(now);
    s.timerGoing = true;
    return false;
  }
  s.heartAmount -= 1;
  return s.heartAmount == 0;
}

void HeartTimer::Tick(HeartState& s, double dt, engine::UtcTime now) const {
  if (!s.timerGoing) return;
  if (s.leftTime > 0) {
    s.leftTime -= dt;
  } else {
    Increase(s, 1, true, now);
  }
}

long CountdownSeconds(double leftSeconds) {
  // Clamped before the cast, which is undefined for values a long cannot hold.
  return leftSeconds > 0 ? static_cast<long>(std::min(leftSeconds, 1e9)) : 0;
}

std::u16string CountdownText(double leftSeconds) {
  long total = CountdownSeconds(leftSeconds);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld", (total / 60) % 60, total % 60);
  std::string s = buf;
  return engine::ShapeRtl(std::u16string(s.begin(), s.end()));
}

}  // namespace vajeh::hearts
