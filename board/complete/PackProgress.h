#pragma once
// The rules of the level-complete screen as plain functions: the pack reward,
// the progress through the pack and the choice of stamp.

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {
class Random;
}
namespace vajeh::levels {
struct PackInfo;
}

namespace vajeh {

// The levels that set a pack's reward: the first ten of the pack.
constexpr size_t kRewardLevels = 10;

struct RewardLevel {
  int numWords = 0;
  int levelType = 0;
};

// packCompleteReward × (w / 100 + t / 20) × 0.5, rounded down, with w the words
// of the levels and t one for each level of type 0 and two for any other.
// Computed exactly: (w + 5t) / 200 is the factor.
int PackReward(const std::vector<RewardLevel>& levels, int packCompleteReward);
// The same over the pack's first ten levels (or all of them in a smaller pack).
int PackReward(levels::PackInfo& pack, int packCompleteReward);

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
