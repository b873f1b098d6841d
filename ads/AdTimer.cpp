/*
 * Counts game time down; a due attempt stays due until a frame allows it.
 */
#include "ads/AdTimer.h"

namespace vajeh::ads {

bool AdTimer::Tick(float dt, double heartSecondsLeft) {
  timer_ -= dt;
  if (timer_ > 0 || heartSecondsLeft <= kMinHeartSecondsLeft) return false;
  timer_ = interval_;
  return true;
}

}  // namespace vajeh::ads
