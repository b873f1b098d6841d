#include "board/complete/PackProgress.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "tests/board/complete/CompleteFixture.h"

namespace vajeh {
namespace {

TEST(PackProgressTest, PackReward) {
  std::vector<RewardLevel> plain(10, {5, 0});
  EXPECT_EQ(PackReward(plain, 200), 100) << "(50/100 + 10/20) x 0.5 = 0.5";
  EXPECT_EQ(PackReward(plain, 151), 75) << "rounded down";

  std::vector<RewardLevel> mixed(5, {2, 0});
  mixed.insert(mixed.end(), 2, {1, 0});
  mixed.insert(mixed.end(), 3, {1, 3});
  // w = 15, t = 13: (0.15 + 0.65) x 0.5 = 0.4 exactly; float arithmetic lands a hair below 40.
  EXPECT_EQ(PackReward(mixed, 100), 40);
  EXPECT_EQ(PackReward({}, 200), 0);
}

TEST(PackProgressTest, PackRewardReadsTheFirstTenLevelsOfThePack) {
  levels::PackInfo pack = testing::Pack(12, 0, 5);
  pack.levelFiles[10] = levels::TextAsset::FromText("level", "h\n2\na\nx\ny\nz\nw\nwriter");
  std::vector<levels::PackInfo> packs{pack};
  levels::NumberLevels(packs);
  EXPECT_EQ(PackReward(packs[0], 200), 100) << "levels past the tenth do not count";

  std::vector<levels::PackInfo> small{testing::Pack(4, 1, 3)};
  levels::NumberLevels(small);
  EXPECT_EQ(PackReward(small[0], 200), 12 + 40) << "a smaller pack counts the levels it has";
}

TEST(PackProgressTest, ProgressCountsPacksOfTen) {
  struct Case {
    int last, c;
  } cases[] = {{20, 10}, {13, 3}, {10, 10}, {1, 1}, {9, 9}, {0, 0}, {531, 1}};
  for (const Case& k : cases) EXPECT_EQ(PackProgressCount(k.last), k.c) << k.last;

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
