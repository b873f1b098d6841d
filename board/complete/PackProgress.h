#pragma once
// The rules of the level-complete screen as plain functions: the progress
// through the pack and the choice of stamp (the pack's reward is the economy's).

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {
class Random;
}

namespace vajeh {

// Levels done in the current pack, counting packs of ten: the last completed
// level modulo 10, where a multiple of 10 counts as 10 (and no level as 0).
int PackProgressCount(int lastCompletedLevel);

// The progress bar's run for c of total levels: from (c - 1) / total to c / total.
struct ProgressRun {
  float from = 0;
  float to = 0;
  float At(float t) const;  // t in 0..1, limited
};
ProgressRun PackProgressRun(int c, int total);

// Six draws in ten (0 to 5 of 0 to 9) take a stamp of the good kind.
struct StampChoice {
  bool good = true;
  size_t index = 0;
};
// Nothing when there are no stamps; an empty kind gives way to the other.
std::optional<StampChoice> ChooseStamp(engine::Random& random, size_t numGood, size_t numPoor);

}  // namespace vajeh
