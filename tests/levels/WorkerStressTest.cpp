// Many board requests at once, each on its own thread, delivered on the main
// thread. Built into the ThreadSanitizer program too (VAJEH_TSAN).

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Utf.h"
#include "engine/core/World.h"
#include "levels/BoardCreator.h"
#include "levels/WorkerBehaviour.h"

namespace vajeh::levels {
namespace {

// Starts 48 board requests before the first frame is stepped, then steps the world until the
// callbacks have run, and compares each board with one made synchronously from the same words,
// size and seed.
TEST(WorkerStress, ManyRequestsAtOnceAllDeliverTheirOwnBoards) {
  engine::World world(engine::WorldOptions::Seeded(1));
  constexpr int kRequests = 48;
  std::vector<std::vector<std::u16string>> inputs;
  for (int i = 0; i < kRequests; ++i) {
    std::vector<std::u16string> words;
    // Requests get from one to six words, so the jobs differ in length; request 7 gets w7x0 and
    // w7x1. The request number in the words keeps the inputs distinct.
    for (int w = 0; w <= i % 6; ++w)
      words.push_back(engine::Utf8ToUtf16("w" + std::to_string(i) + "x" + std::to_string(w)));
    inputs.push_back(words);
  }
  // Sized up front so that a callback only fills its own slot. Neither this nor the plain counter
  // needs a lock, since callbacks are expected on the main thread.
  std::vector<std::optional<BoardData>> results(kRequests);
  int delivered = 0;
  const std::thread::id mainThread = std::this_thread::get_id();
  for (int i = 0; i < kRequests; ++i) {
    const BoardSize size = PreferredBoardSize(inputs[static_cast<size_t>(i)]);
    BoardCreator::CreateBoardAsync(world, inputs[static_cast<size_t>(i)], size.rows, size.cols, i + 1,
                                   [&, i](std::optional<BoardData> board) {
                                     EXPECT_EQ(std::this_thread::get_id(), mainThread);
                                     results[static_cast<size_t>(i)] = std::move(board);
                                     ++delivered;
                                   });
  }
  // A second kind of traffic on the same locks while the boards are made.
  auto worker = std::static_pointer_cast<Worker>(std::make_shared<BoardCreatorWorker>(inputs[5], 8, 8, 77));
  bool plainDone = false;
  WorkerBehaviour::StartWorker(world, worker, [&](Worker&) { plainDone = true; });
  // Bounds the wait, so a lost delivery ends in a failed assertion instead of a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while ((delivered < kRequests || !plainDone) && std::chrono::steady_clock::now() < deadline) {
    (void)worker->Progress();
    world.Step(0.016);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(delivered, kRequests);
  EXPECT_TRUE(plainDone);
  for (int i = 0; i < kRequests; ++i) {
    const BoardSize size = PreferredBoardSize(inputs[static_cast<size_t>(i)]);
    // Creation with a given seed is repeatable, so a board handed to the wrong request would show
    // up here.
    EXPECT_EQ(results[static_cast<size_t>(i)],
              BoardCreator::Create(inputs[static_cast<size_t>(i)], size.rows, size.cols, i + 1));
  }
  // Pollers must remove themselves once they have delivered.
  EXPECT_TRUE(world.FindComponents<WorkerBehaviour>().empty());
}

}  // namespace
}  // namespace vajeh::levels
