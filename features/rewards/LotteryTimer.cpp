#include "features/rewards/LotteryTimer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/text/Shaping.h"

namespace vajeh::rewards {

using namespace std::chrono;

namespace {
constexpr double kOneDay = 24 * 3600;

void EndWait(LotteryState& s) {
  s.timerGoing = false;
  s.leftTime = 0;
}
}  // namespace

void CheckLotteryWait(LotteryState& s, double waitSeconds, engine::UtcTime now) {
  if (!s.reference) return EndWait(s);
  double away = std::fabs(duration<double>(time_point_cast<seconds>(now) - *s.reference).count());
  // A wait of a day or more ends when the day is over, and its countdown says so.
  double left = std::min(waitSeconds, kOneDay) - away;
  if (away >= kOneDay || left <= 0) return EndWait(s);
  s.leftTime = left;
  s.timerGoing = true;
}

void ResetLotteryWait(LotteryState& s, double waitSeconds, engine::UtcTime now) {
  s.reference = time_point_cast<seconds>(now);
  s.leftTime = std::min(waitSeconds, kOneDay);
  s.timerGoing = waitSeconds > 0;
}

void TickLotteryCountdown(LotteryState& s, double dt) {
  if (!s.timerGoing) return;
  if (s.leftTime > 0) {
    s.leftTime = std::max(0.0, s.leftTime - dt);
  } else {
    EndWait(s);
  }
}

std::u16string LotteryCountdownText(double leftSeconds) {
  // Clamped before the cast, which is undefined for values a long cannot hold.
  long total = leftSeconds > 0 ? static_cast<long>(std::min(leftSeconds, kOneDay)) : 0;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", total / 3600, (total / 60) % 60, total % 60);
  std::string s = buf;
  return engine::ShapeRtl(std::u16string(s.begin(), s.end()));
}

}  // namespace vajeh::rewards
