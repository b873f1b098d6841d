#pragma once
// The daily gift without the engine: one gift per calendar day (UTC), stamped
// with the date of the last gift as eight digits ("20261231"), and the draw of a
// gift from the configured list.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "progress/RewardConfig.h"

namespace engine {
class Random;
}

namespace vajeh::rewards {

using GiftDay = std::chrono::sys_days;

GiftDay UtcDay(engine::UtcTime t);
std::string FormatGiftStamp(GiftDay day);
// Nullopt unless the text is eight digits of a real date.
std::optional<GiftDay> ParseGiftStamp(std::string_view text);
// Due from 00:00 UTC of the day after the stamp on; never while the clock reads
// the stamped day or earlier.
bool GiftDue(GiftDay stamp, engine::UtcTime now);

constexpr int kLeastGiftCoins = 50;
constexpr int kMostGiftCoins = 199;

struct GiftDraw {
  size_t index = 0;  // into the gift list
  int credited = 0;  // coins from 50 to 199 for a coin gift, else the entry's amount
};
// A gift drawn evenly from a list that is not empty.
GiftDraw DrawGift(const std::vector<GiftConfig>& gifts, engine::Random& random);

}  // namespace vajeh::rewards
