#pragma once
// When the timed interstitial is attempted: `interval` seconds of game time after
// the last attempt, and then only while a heart countdown with more than six
// seconds left is running, so that a player with full hearts, or about to get a
// heart back, is never shown one. A due attempt waits for such a frame.

namespace vajeh::ads {

class AdTimer {
 public:
  static constexpr float kDefaultInterval = 195;
  static constexpr double kMinHeartSecondsLeft = 6;

  explicit AdTimer(float interval = kDefaultInterval) : interval_(interval), timer_(interval) {}

  // One frame of `dt` seconds of game time. True when an attempt is to be made
  // now; the time then starts again from `interval`.
  bool Tick(float dt, double heartSecondsLeft);

  float interval() const { return interval_; }
  float timer() const { return timer_; }

 private:
  float interval_;
  float timer_;
};

}  // namespace vajeh::ads
