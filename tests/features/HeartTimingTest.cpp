/*
 * Checks the rules of heart timing without a world: reading and writing stamps, losing, refilling
 * and buying hearts, and the countdown's text. The tests hand a HeartState and an explicit present
 * time to a HeartTimer, which changes the state in place, so no clock is involved. Elapsed time is
 * measured from the state's reference, and the tests follow how each operation moves it.
 */
#include "features/hearts/HeartTiming.h"

#include <gtest/gtest.h>

#include "engine/text/Shaping.h"

namespace vajeh::hearts {
namespace {

using namespace std::chrono_literals;

// The parsed result is dereferenced unchecked, so the text has to be a valid ISO time.
engine::UtcTime At(const char* iso) { return *engine::ParseIso8601(iso); }

class HeartTimingTest : public ::testing::Test {
 protected:
  HeartTimer timer{10 * 60.0};  // a ten-minute period
  HeartState state;
};

TEST_F(HeartTimingTest, StoredTimesReadInBothForms) {
  EXPECT_EQ(FormatHeartTime(At("2026-12-03T07:05:09Z")), "12/03/2026 07:05:09");
  struct Case {
    const char* text;
    const char* expected;  // empty: unreadable
  };
  // The month comes first unless the year leads, with either slashes or dashes. Month 13, 30
  // February, hour 24 and a date without a time are refused rather than carried over into a
  // neighbouring date.
  const Case cases[] = {
      {"12/03/2026 07:05:09", "2026-12-03T07:05:09Z"},
      {"12-03-2026 07:05:09", "2026-12-03T07:05:09Z"},
      {"2026/12/03 07:05:09", "2026-12-03T07:05:09Z"},
      {"2026-12-03 07:05:09", "2026-12-03T07:05:09Z"},
      {"13/03/2026 07:05:09", ""},
      {"12/03/2026", ""},
      {"yesterday", ""},
      {"", ""},
      {"02/30/2026 00:00:00", ""},
      {"12/03/2026 24:00:00", ""},
  };
  for (const Case& c : cases) {
    auto t = ParseHeartTime(c.text);
    if (*c.expected) {
      ASSERT_TRUE(t) << c.text;
      EXPECT_EQ(*t, At(c.expected)) << c.text;
    } else {
      EXPECT_FALSE(t) << c.text;
    }
  }
}

TEST_F(HeartTimingTest, LosingTheFirstHeartStartsOnePeriod) {
  engine::UtcTime now = At("2026-12-23T10:00:00Z");
  timer.Decrease(state, now);
  EXPECT_EQ(state.heartAmount, 99);
  EXPECT_TRUE(state.timerGoing);
  EXPECT_DOUBLE_EQ(state.leftTime, 600);
  EXPECT_EQ(state.reference, now);
}

TEST_F(HeartTimingTest, PeriodsThatPassedAreCreditedAndTheRestStartsAgain) {
  engine::UtcTime ref = At("2026-12-23T10:00:00Z");
  state.heartAmount = 97;
  state.reference = ref;
  state.timerGoing = true;
  // Two whole periods fit into 25 minutes, so 97 becomes 99. The five minutes left over are not
  // credited, because the reference moves to now; one second later 599 of 600 s remain.
  engine::UtcTime now = ref + 25min;
  timer.Check(state, now);
  EXPECT_EQ(state.heartAmount, 99);
  EXPECT_EQ(state.reference, now);
  timer.Check(state, now + 1s);
  EXPECT_DOUBLE_EQ(state.leftTime, 599) << "the next heart comes a full period later";
  timer.Check(state, now + 10min);
  EXPECT_EQ(state.heartAmount, 100);
  EXPECT_FALSE(state.timerGoing);
}

TEST_F(HeartTimingTest, AHundredPeriodsFillAndAClockSetBackCountsAsTimePassed) {
  state.heartAmount = 3;
  state.reference = At("2026-12-23T10:00:00Z");
  // A hundred periods would make 103 hearts; the amount is held at 100.
  timer.Check(state, state.reference + 1000min);
  EXPECT_EQ(state.heartAmount, 100);
  state.heartAmount = 50;
  state.reference = At("2026-12-23T10:00:00Z");
  // The distance in time counts without its sign, so an hour back gives 50 + 6 hearts.
  timer.Check(state, state.reference - 1h);
  EXPECT_EQ(state.heartAmount, 56) << "six periods, backwards";
}

TEST_F(HeartTimingTest, TheLastHeartLostAndThenNothing) {
  state.heartAmount = 1;
  // The result tells whether a heart was taken: true from 1 to 0, and false at 0, where the amount
  // cannot go negative.
  EXPECT_TRUE(timer.Decrease(state, At("2026-12-23T10:00:00Z")));
  EXPECT_EQ(state.heartAmount, 0);
  EXPECT_FALSE(timer.Decrease(state, At("2026-12-23T10:00:00Z")));
  EXPECT_EQ(state.heartAmount, 0);
}

TEST_F(HeartTimingTest, BuyingAHeartRestartsTheFullPeriod) {
  engine::UtcTime ref = At("2026-12-23T10:00:00Z");
  state.heartAmount = 50;
  state.reference = ref;
  state.timerGoing = true;
  // After 9 min 30 s only 30 s are left. The purchase moves the reference to now, so the time
  // already waited is given up and 600 s remain.
  engine::UtcTime now = ref + 9min + 30s;
  timer.Check(state, now);
  EXPECT_DOUBLE_EQ(state.leftTime, 30);
  timer.Increase(state, 1, true, now);
  EXPECT_EQ(state.heartAmount, 51);
  EXPECT_DOUBLE_EQ(state.leftTime, 600);
  EXPECT_EQ(state.reference, now);
}

TEST(HeartCountdown, ShowsMinutesAndSecondsInPersianDigits) {
  // 3725 s is 1 h 2 min 5 s and shows as 02:05. Fractions of a second are not shown, and a
  // negative time shows as zero.
  EXPECT_EQ(CountdownText(65.4), engine::ShapeRtl(u"01:05"));
  EXPECT_EQ(CountdownText(3725), engine::ShapeRtl(u"02:05")) << "hours are not shown";
  EXPECT_EQ(CountdownText(-3), engine::ShapeRtl(u"00:00"));
}

}  // namespace
}  // namespace vajeh::hearts
