// Messages from four threads while the console draws on the main thread: built
// into the plain suite and, with -DVAJEH_TSAN=ON, into console_tsan_tests.

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "tests/shell/console/ConsoleFixture.h"

namespace vajeh {
namespace {

class ConsoleThreadsTest : public testing::ConsoleFixture {};

TEST_F(ConsoleThreadsTest, FourThreadsLogWhileTheConsoleDraws) {
  constexpr int kThreads = 4, kLines = 400;
  // Far above the 1600 lines the threads write, so the list is not emptied on the way and each
  // line can be accounted for.
  console->logLimit = 100000;
  manager->ActiveConsole();
  testing::GuiContext gui({1080, 1920});
  std::atomic<int> running{kThreads};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The thread's number is copied because the loop goes on changing it; the counter is shared
    // and lives until after the joins.
    threads.emplace_back([t, &running] {
      for (int i = 0; i < kLines; ++i) engine::Log::Info("thread " + std::to_string(t) + " line " + std::to_string(i));
      --running;
    });
  }
  int frames = 0;
  // Draws for as long as any thread is still logging, so reading and recording overlap, and at
  // least three frames even if the threads finish at once.
  while (running > 0 || frames < 3) {
    GuiStep();
    ++frames;
  }
  for (auto& th : threads) th.join();
  GuiStep();

  // Holds the line number expected next from each thread. Threads may mix freely, but a gap, a
  // repeat or a swap within one breaks the match.
  std::vector<int> next(kThreads, 0);
  bool inOrder = true;
  console->log().Read([&](const std::vector<LogEntry>& entries) {
    for (const LogEntry& e : entries) {
      int t = -1, i = -1;
      // Lines of another form are passed over, as the log may carry messages that are not from
      // these threads.
      if (std::sscanf(e.message.c_str(), "thread %d line %d", &t, &i) != 2) continue;
      inOrder = inOrder && t >= 0 && t < kThreads && i == next[static_cast<size_t>(t)]++;
    }
  });
  EXPECT_TRUE(inOrder) << "every thread's lines whole and in its order";
  // Each thread got to 400, so no line was lost at the end either, which the order alone would not
  // show.
  EXPECT_EQ(next, std::vector<int>(kThreads, kLines));
}

}  // namespace
}  // namespace vajeh
