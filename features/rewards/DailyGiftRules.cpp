#include "features/rewards/DailyGiftRules.h"

#include <cstdio>

#include "engine/core/Random.h"
#include "engine/core/TextScan.h"

namespace vajeh::rewards {

using namespace std::chrono;

GiftDay UtcDay(engine::UtcTime t) { return floor<days>(t); }

std::string FormatGiftStamp(GiftDay day) {
  year_month_day ymd{day};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02u%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
  return buf;
}

std::optional<GiftDay> ParseGiftStamp(std::string_view text) {
  size_t i = 0;
  int y, m, d;
  if (!(engine::ScanDigits(text, i, 4, y) && engine::ScanDigits(text, i, 2, m) && engine::ScanDigits(text, i, 2, d)) ||
      i != text.size()) {
    return std::nullopt;
  }
  year_month_day ymd{year(y), month(static_cast<unsigned>(m)), day(static_cast<unsigned>(d))};
  if (!ymd.ok()) return std::nullopt;
  return sys_days(ymd);
}

bool GiftDue(GiftDay stamp, engine::UtcTime now) { return now >= stamp + days(1); }

GiftDraw DrawGift(const std::vector<GiftConfig>& gifts, engine::Random& random) {
  GiftDraw draw;
  draw.index = static_cast<size_t>(random.Range(0, static_cast<int>(gifts.size())));
  const GiftConfig& gift = gifts[draw.index];
  draw.credited = gift.id == "coin" ? random.Range(kLeastGiftCoins, kMostGiftCoins + 1) : gift.amount;
  return draw;
}

}  // namespace vajeh::rewards
