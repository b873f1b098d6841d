#include "shell/levels/PlayTester.h"

#include <gtest/gtest.h>

#include "tests/progress/GameManagerFixture.h"

namespace vajeh {
namespace {

class PlayTesterTest : public testing::GameManagerFixture {};

TEST_F(PlayTesterTest, StepsThroughItsPackAndStopsAtItsEnds) {
  struct Case {
    int level;
    bool isBack;
    std::vector<int> started;  // level numbers; pack 1 holds levels 4 to 13
  };
  const Case cases[] = {
      {5, false, {9, 10, 11, 12}},
      {5, true, {8, 7, 6, 5}},
      {1, true, {4}},        // index 0, then nothing: there is no index -1
      {8, false, {12, 13}},  // and nothing past the pack's last level
  };
  for (const Case& c : cases) {
    Build();
    engine::GameObject& o = world->CreateObject("tester");
    auto& tester = o.AddComponent<PlayTester>();
    tester.pack = 1;
    tester.level = c.level;
    tester.isBack = c.isBack;
    for (int i = 0; i < 4; ++i) tester.Clicked();
    EXPECT_EQ(controller.setUp, c.started) << "level " << c.level << (c.isBack ? " back" : " forward");
    controller.setUp.clear();
  }
}

TEST_F(PlayTesterTest, TheGameManagerStartsNoLevelOutsideAPack) {
  Build();
  for (auto [pack, level] : {std::pair{1, -1}, std::pair{1, 10}, std::pair{-1, 0}, std::pair{3, 0}}) {
    gm().StartLevel(pack, level);
  }
  EXPECT_TRUE(controller.setUp.empty());
}

}  // namespace
}  // namespace vajeh
