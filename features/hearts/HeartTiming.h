#pragma once
// Heart timing without the engine: hearts come back one per refill period of
// real time, counted from a stored reference time.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"

namespace vajeh::hearts {

constexpr int kMaxHearts = 100;

// "12/23/2026 10:00:00": month/day/year hour:minute:second, UTC.
std::string FormatHeartTime(engine::UtcTime t);
// Reads the stored form, also with "-" for "/" and with the year first
// ("2026/12/23 10:00:00"); nullopt when it cannot be read.
std::optional<engine::UtcTime> ParseHeartTime(std::string_view text);

struct HeartState {
  int heartAmount = kMaxHearts;
  int maxHeartNumber = kMaxHearts;
  engine::UtcTime reference{};  // whole seconds
  double leftTime = 0;
  double totalSeconds = 0;
  bool timerGoing = false;
};

class HeartTimer {
 public:
  explicit HeartTimer(double periodSeconds) : period_(periodSeconds) {}
  double period() const { return period_; }

  // The elapsed-time check: credits the periods that passed since the reference.
  void Check(HeartState& s, engine::UtcTime now) const;
  void Increase(HeartState& s, int amount, bool isLive, engine::UtcTime now) const;
  // Returns true when the last heart was just lost.
  bool Decrease(HeartState& s, engine::UtcTime now) const;
  // One frame of the countdown; gives a heart when it runs out.
  void Tick(HeartState& s, double dt, engine::UtcTime now) const;

 private:
  double period_;
};

// The whole seconds the countdown shows for the time left.
long CountdownSeconds(double leftSeconds);
// "MM:SS" of the time left, in Persian digits.
std::u16string CountdownText(double leftSeconds);

}  // namespace vajeh::hearts
