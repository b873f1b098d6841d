#pragma once
// The comeback series: four reminders counted from the moment the game quits,
// handed to the game's platform-side notification helper.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Clock.h"

namespace vajeh::notifications {

struct ComebackNotice {
  std::string title;
  std::string message;
  int64_t triggerMillis = 0;  // UTC, milliseconds since 1970
  std::string imageName;
};

// Whole seconds since 1970, truncated: the stored form of the exit time.
int64_t ExitSeconds(engine::UtcTime now);
// The four notices after an exit at `exitSeconds`.
std::vector<ComebackNotice> ComebackNotices(int64_t exitSeconds);

}  // namespace vajeh::notifications
