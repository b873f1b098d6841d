#include "board/complete/PackProgress.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "levels/LevelTypes.h"
#include "levels/PackInfo.h"

namespace vajeh {

int PackReward(const std::vector<RewardLevel>& levels, int packCompleteReward) {
  long long words = 0;
  long long types = 0;
  for (const RewardLevel& level : levels) {
    words += level.numWords;
    types += level.levelType == static_cast<int>(levels::LevelKind::TopicWords) ? 1 : 2;
  }
  long long scaled = static_cast<long long>(packCompleteReward) * (words + 5 * types);
  // Round towards minus infinity, also for a negative configured reward.
  long long reward = scaled >= 0 ? scaled / 200 : -((-scaled + 199) / 200);
  return static_cast<int>(reward);
}

int PackReward(levels::PackInfo& pack, int packCompleteReward) {
  std::vector<RewardLevel> levels;
  size_t count = std::min(kRewardLevels, pack.LevelDatas.size());
  for (size_t i = 0; i < count; ++i) {
    levels::LevelData& level = pack.LevelDatas[i];
    levels.push_back({static_cast<int>(level.Words().size()), level.LevelType()});
  }
  return PackReward(levels, packCompleteReward);
}

int PackProgressCount(int lastCompletedLevel) {
  int c = lastCompletedLevel % 10;
  if (c == 0) c = lastCompletedLevel > 0 ? 10 : 0;
  return c;
}

ProgressRun PackProgressRun(int c, int total) {
  if (total <= 0) return {};
  float t = static_cast<float>(total);
  return {static_cast<float>(c - 1) / t, static_cast<float>(c) / t};
}

float ProgressRun::At(float t) const { return from + std::clamp(t, 0.0f, 1.0f) * (to - from); }

std::optional<StampChoice> ChooseStamp(engine::Random& random, size_t numGood, size_t numPoor) {
  if (numGood == 0 && numPoor == 0) return std::nullopt;
  bool good = random.Range(0, 10) <= 5;
  if (good && numGood == 0) good = false;
  if (!good && numPoor == 0) good = true;
  size_t count = good ? numGood : numPoor;
  return StampChoice{good, static_cast<size_t>(random.Range(0, static_cast<int>(count)))};
}

}  // namespace vajeh
