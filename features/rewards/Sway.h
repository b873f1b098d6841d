#pragma once
// The to-and-fro of the wheel button and of the store's gold: a counter runs down
// while rising and up while falling, and turns at ±0.2; each step grows or shrinks
// (and turns) the picture one way or the other, by which way it was chosen to move.

namespace vajeh::rewards {

struct Sway {
  static constexpr float kTurnAt = 0.2f;

  float countDown = 0;
  bool isup = true;
  bool moveRight = true;

  // The sign of this step's change (+1 or -1), then the counter moved by `by`.
  int Step(float by) {
    int sign = moveRight == isup ? 1 : -1;
    countDown += isup ? -by : by;
    if (countDown >= kTurnAt) isup = true;
    if (countDown <= -kTurnAt) isup = false;
    return sign;
  }
};

}  // namespace vajeh::rewards
