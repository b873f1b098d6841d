// A process that saves in a loop is killed at random moments; every restart must
// find either the state before the cut write or the state after it.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "framework/save/SaveFile.h"
#include "tests/support/SaveTestSupport.h"

namespace vajeh {
namespace {

int64_t ReadCounter(const SavePaths& paths) {
  engine::Settings settings;
  engine::ManualClock clock(*engine::ParseIso8601("2026-12-23T10:00:00Z"));
  auto save = ReadSave(paths, settings, clock);
  if (!save) return -1;
  return save->root.value("n", int64_t{-2});
}

[[noreturn]] void SaveForever(const SavePaths& paths, int64_t start) {
  // A save big enough that the kill often lands in the middle of a write.
  std::string padding(64 * 1024, 'x');
  for (int64_t n = start + 1;; ++n) {
    WriteSave(paths, R"({"n":)" + std::to_string(n) + R"(,"pad":")" + padding + R"("})");
  }
}

TEST(SaveCrash, EveryRestartFindsAWholeSave) {
  testing::TempDir dir;
  SavePaths paths = SavePaths::In(dir.path());
  ASSERT_FALSE(WriteSave(paths, R"({"n":0})"));
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> pauseMicros(0, 3000);
  int64_t last = 0;
  constexpr int kKills = 300;
  for (int i = 0; i < kKills; ++i) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(paths, last);
    std::this_thread::sleep_for(std::chrono::microseconds(pauseMicros(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    int64_t now = ReadCounter(paths);
    ASSERT_GE(now, last) << "restart " << i << " lost the saved state";
    last = now;
  }
  EXPECT_GT(last, 0) << "the children got to write";
}

}  // namespace
}  // namespace vajeh
