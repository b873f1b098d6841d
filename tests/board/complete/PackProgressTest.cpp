/*
 * Checks the arithmetic behind the pack's progress bar and the random choice of a stamp. Both are
 * called directly, without a world or a screen, and the random draws share one generator with a
 * fixed seed, so a run gives the same result again.
 */
#include "board/complete/PackProgress.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "tests/board/complete/CompleteFixture.h"

namespace vajeh {
namespace {

TEST(PackProgressTest, ProgressCountsPacksOfTen) {
  // Levels 1 to 10 of a pack count 1 to 10, so 20 gives 10 and not 0, while 531 opens a new pack
  // with 1. Zero levels stay 0.
  struct Case {
    int last, c;
  } cases[] = {{20, 10}, {13, 3}, {10, 10}, {1, 1}, {9, 9}, {0, 0}, {531, 1}};
  for (const Case& k : cases) EXPECT_EQ(PackProgressCount(k.last), k.c) << k.last;

  // The run covers the level just completed, from 9/10 to 10/10, so halfway it stands at 0.95.
  ProgressRun run = PackProgressRun(10, 10);
  EXPECT_FLOAT_EQ(run.from, 0.9f);
  EXPECT_FLOAT_EQ(run.to, 1.0f);
  EXPECT_FLOAT_EQ(run.At(0.5f), 0.95f);
  EXPECT_FLOAT_EQ(run.At(3), 1.0f) << "limited to the end";
  EXPECT_FLOAT_EQ(PackProgressRun(3, 0).At(1), 0) << "a pack without levels stays empty";
}

TEST(PackProgressTest, SixStampsInTenAreOfTheGoodKind) {
  engine::Random random(2024);
  int good = 0;
  std::vector<int> goodPicks(3), poorPicks(2);
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    auto choice = ChooseStamp(random, 3, 2);
    ASSERT_TRUE(choice);
    if (choice->good) {
      ++good;
      ++goodPicks.at(choice->index);
    } else {
      ++poorPicks.at(choice->index);
    }
  }
  // For 20000 draws at 0.6 the standard deviation is about 0.0035, so 0.015 leaves room for more
  // than four of them.
  EXPECT_NEAR(static_cast<double>(good) / draws, 0.6, 0.015);
  for (int n : goodPicks) EXPECT_NEAR(static_cast<double>(n) / good, 1.0 / 3, 0.02);
  for (int n : poorPicks) EXPECT_NEAR(static_cast<double>(n) / (draws - good), 0.5, 0.02);

  EXPECT_FALSE(ChooseStamp(random, 0, 0));
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(ChooseStamp(random, 0, 2)->good == false) << "no good stamps: a lesser one";
    EXPECT_TRUE(ChooseStamp(random, 2, 0)->good) << "no lesser stamps: a good one";
  }
}

}  // namespace
}  // namespace vajeh
