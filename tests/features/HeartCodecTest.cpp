/*
 * Checks how the heart state is written as JSON and read back, complete or damaged. Decoding does
 * not give up on bad members: it puts usable values in their place and notes problems in a list
 * given by the caller. It also takes the current time, which stands in for a timestamp that is
 * absent or unreadable.
 */
#include "features/hearts/HeartCodec.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace vajeh::hearts {
namespace {

using std::chrono::sys_days;
using namespace std::chrono_literals;

const engine::UtcTime kNow = sys_days{std::chrono::year{2026} / 1 / 1} + 8h + 250ms;
const engine::UtcTime kNowInSeconds = sys_days{std::chrono::year{2026} / 1 / 1} + 8h;

TEST(HeartCodecTest, TheStoredFormKeepsItsMembersInOrder) {
  HeartState state;
  state.heartAmount = 97;
  state.leftTime = 312.5;
  state.reference = sys_days{std::chrono::year{2025} / 12 / 31} + 23h + 5min + 9s;
  // This flag is not among the stored members, so it is set here to show that it does not survive
  // the round trip.
  state.timerGoing = true;
  EXPECT_EQ(EncodeHearts(state).dump(),
            R"({"hearttimestamp":"12/31/2025 23:05:09","heartlefttime":312.5,"heartamount":97,"maxheart":100})");
  std::vector<std::string> problems;
  HeartState back = DecodeHearts(EncodeHearts(state), kNow, problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(back.heartAmount, 97);
  EXPECT_EQ(back.leftTime, 312.5);
  EXPECT_EQ(back.reference, state.reference);
  EXPECT_FALSE(back.timerGoing) << "the countdown starts again as the keeper wakes";
}

TEST(HeartCodecTest, StoredFormsAreReadAsFarAsTheyGo) {
  const engine::UtcTime stamp = sys_days{std::chrono::year{2025} / 12 / 31} + 23h + 5min + 9s;
  struct Case {
    const char* stored;
    int amount;
    double leftTime;
    engine::UtcTime reference;
    size_t problems;
  };
  // The year may come first or last, with slashes or dashes. Amounts are brought into range: 250
  // becomes the maximum and -4 becomes 0, while a missing or non-numeric amount gives the maximum.
  // Bad members do not each add a problem: the row with three wrong types expects two.
  const Case cases[] = {
      {R"({"hearttimestamp":"2025/12/31 23:05:09","heartamount":3})", 3, 0, stamp, 0},
      {R"({"hearttimestamp":"12-31-2025 23:05:09","heartlefttime":12})", kMaxHearts, 12, stamp, 0},
      {R"({"hearttimestamp":"","heartamount":250})", kMaxHearts, 0, kNowInSeconds, 1},
      {R"({"hearttimestamp":"yesterday","heartamount":-4})", 0, 0, kNowInSeconds, 2},
      {R"({"hearttimestamp":7,"heartamount":"five","heartlefttime":"soon"})", kMaxHearts, 0, kNowInSeconds, 2},
      {R"({"maxheart":3})", kMaxHearts, 0, kNowInSeconds, 0},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    HeartState state = DecodeHearts(nlohmann::ordered_json::parse(c.stored), kNow, problems);
    EXPECT_EQ(state.heartAmount, c.amount) << c.stored;
    EXPECT_EQ(state.leftTime, c.leftTime) << c.stored;
    EXPECT_EQ(state.reference, c.reference) << c.stored;
    EXPECT_EQ(state.maxHeartNumber, kMaxHearts) << c.stored << ": a stored maximum is replaced";
    EXPECT_EQ(problems.size(), c.problems) << c.stored;
  }
}

}  // namespace
}  // namespace vajeh::hearts
