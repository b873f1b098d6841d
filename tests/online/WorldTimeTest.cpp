#include "online/WorldTime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace vajeh {
namespace {

TEST(WorldTime, ParsesTheServicesDateTimeAndDropsTheZone) {
  struct Case {
    const char* text;
    const char* expected;  // empty: no date and time
  };
  const Case cases[] = {
      {"2023-05-01T14:03:09.123456+03:30", "2023-05-01T14:03:09.000Z"},
      {"2023-05-01T14:03:09Z", "2023-05-01T14:03:09.000Z"},
      {"2023-05-01 14:03:09", "2023-05-01T14:03:09.000Z"},
      {"on 2023-05-01T14:03:09", ""},
      {"2023-05-01", ""},
      {"<html>502 Bad Gateway</html>", ""},
      {"2023-13-01T14:03:09", ""},
  };
  for (const Case& c : cases) {
    auto t = ParseDateTime(c.text);
    if (*c.expected) {
      ASSERT_TRUE(t) << c.text;
      EXPECT_EQ(engine::FormatIso8601(*t), c.expected);
    } else {
      EXPECT_FALSE(t) << c.text;
    }
  }
}

TEST(WorldTime, RetriesAfterANetworkFailureWaitLongerEachTime) {
  EXPECT_DOUBLE_EQ(RetryDelaySeconds(1), 1);
  EXPECT_DOUBLE_EQ(RetryDelaySeconds(2), 2);
  EXPECT_DOUBLE_EQ(RetryDelaySeconds(6), 32);
  EXPECT_DOUBLE_EQ(RetryDelaySeconds(7), 60);
  EXPECT_DOUBLE_EQ(RetryDelaySeconds(100), 60);
}

TEST(WorldTime, WithNoHostSetItAsksNothingAndSaysSoOnce) {
  std::vector<std::string> lines;
  const int subscription =
      engine::Log::Subscribe([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  engine::World world{engine::WorldOptions::Seeded(1)};
  auto& time = world.CreateObject("WorldTime").AddComponent<WorldTimeAPI>();
  world.Step(1.0 / 60);
  for (bool focused : {false, true, false, true}) world.SendApplicationFocus(focused);
  time.GetCurrentDateTime();
  world.Step(1.0 / 60);
  engine::Log::Unsubscribe(subscription);
  EXPECT_EQ(time.fetchesStarted(), 0);
  EXPECT_EQ(lines,
            std::vector<std::string>{"[WorldTimeAPI] world_time_host is not set: the server time is not asked for"});
  world.Shutdown();
}

}  // namespace
}  // namespace vajeh
