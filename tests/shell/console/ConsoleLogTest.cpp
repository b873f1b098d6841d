#include "shell/console/ConsoleLog.h"

#include <gtest/gtest.h>

namespace vajeh {
namespace {

std::vector<std::string> Messages(const ConsoleLog& log) {
  std::vector<std::string> out;
  log.Read([&](const std::vector<LogEntry>& entries) {
    for (const auto& e : entries) out.push_back(e.message);
  });
  return out;
}

TEST(ConsoleLogTest, HoldsOneMoreThanTheLimitAndTheNextMessageStartsAfresh) {
  ConsoleLog log;
  for (int i = 0; i <= 1000; ++i) log.Record("message " + std::to_string(i), "", LogType::Log);
  EXPECT_EQ(log.Count(), 1001u);
  log.Record("the next", "", LogType::Warning);
  EXPECT_EQ(Messages(log), std::vector<std::string>{"the next"});

  ConsoleLog small;
  small.SetRules({false, LogType::Error, 2});
  for (const char* m : {"a", "b", "c"}) small.Record(m, "", LogType::Log);
  small.Record("an error after the limit", "", LogType::Error);
  EXPECT_EQ(small.Count(), 0u) << "a skipped message still clears a full list, as the clearing comes first";
}

TEST(ConsoleLogTest, SkipsTheTypeNotToLogUnlessEveryTypeIsLogged) {
  struct Case {
    RecordingRules rules;
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {{}, {"exception", "warning", "log", "assert"}},
      {{true, LogType::Error, 1000}, {"error", "exception", "warning", "log", "assert"}},
      {{false, LogType::Warning, 1000}, {"error", "exception", "log", "assert"}},
  };
  for (const Case& c : cases) {
    ConsoleLog log;
    log.SetRules(c.rules);
    for (LogType t : {LogType::Error, LogType::Exception, LogType::Warning, LogType::Log, LogType::Assert}) {
      log.Record(LogTypeName(t), "", t);
    }
    EXPECT_EQ(Messages(log), c.kept) << "logAll " << c.rules.logAll << ", dontLog " << LogTypeName(c.rules.dontLog);
  }
}

TEST(ConsoleLogTest, CollapseLeavesOutAMessageEqualToTheOneBeforeIt) {
  std::vector<LogEntry> entries;
  for (const char* m : {"a", "a", "b", "a", "a", "a", "c"}) entries.push_back({m, "", LogType::Log});
  EXPECT_EQ(ShownEntries(entries, false).size(), 7u);
  EXPECT_EQ(ShownEntries(entries, true), (std::vector<size_t>{0, 2, 3, 6}));
  EXPECT_TRUE(ShownEntries({}, true).empty());
}

// A line logged by code that holds the lock would wait for itself for ever.
TEST(ConsoleLogTest, AMessageFromTheThreadHoldingTheLockIsRefusedRatherThanWaitedFor) {
  ConsoleLog log;
  log.Record("before", "", LogType::Log);
  bool heldInside = false;
  log.Read([&](const std::vector<LogEntry>&) {
    heldInside = log.HeldByThisThread();
    log.Record("inside", "", LogType::Log);
  });
  EXPECT_TRUE(heldInside);
  EXPECT_FALSE(log.HeldByThisThread());
  EXPECT_EQ(Messages(log), std::vector<std::string>{"before"});
  EXPECT_EQ(log.refusedWhileHeld(), 1);
}

}  // namespace
}  // namespace vajeh
