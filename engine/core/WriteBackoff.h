#pragma once
// Paces the retries of a file written from the frame loop. When a write fails
// (a full disk, a folder that went read-only) the next tries come after 60 calls,
// then 120, doubling up to 3600 - about 1 s to 1 min at 60 frames a second -
// rather than a write and an error line every frame. A success starts afresh.
// Writes outside the frame loop (on pause, on quit) do not ask it.

#include <algorithm>

namespace engine {

class WriteBackoff {
 public:
  static constexpr int kFirstWait = 60;
  static constexpr int kLongestWait = 3600;

  // Whether this call may try the write.
  bool Due() {
    if (wait_ == 0) return true;
    --wait_;
    return false;
  }
  void Record(bool written) {
    step_ = written ? 0 : (step_ == 0 ? kFirstWait : std::min(step_ * 2, kLongestWait));
    wait_ = step_;
  }

 private:
  int step_ = 0;
  int wait_ = 0;
};

}  // namespace engine
