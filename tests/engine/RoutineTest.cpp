/*
 * Checks when coroutines started on a component are resumed, in what order, and what ends them. A
 * routine runs inside StartRoutine up to its first wait, and after that only World::Step moves it
 * on. The tests therefore alternate between stepping frames and looking at a log or counter that
 * the routine writes through a reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
namespace {

class Host : public Component {};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override { host = &world.CreateObject("host").AddComponent<Host>(); }
  // Each frame is 0.1 seconds of game time, which the timing tests count on.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(0.1);
  }
  World world{WorldOptions::Seeded(1)};
  Host* host = nullptr;
  std::vector<std::string> log;
};

TEST_F(RoutineTest, RunsToItsFirstWaitAtOnceThenOncePerFrame) {
  // The lambda captures nothing and takes what it needs as parameters. The lambda object dies at
  // the end of this statement, while parameters are kept in the coroutine frame; a capture would
  // dangle after the first wait.
  host->StartRoutine([](std::vector<std::string>& out) -> Routine {
    out.push_back("start");
    co_await NextFrame();
    out.push_back("frame 1");
    co_await WaitFrames(2);
    out.push_back("frame 3");
  }(log));
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  Frames(1);
  EXPECT_EQ(log.back(), "frame 1");
  Frames(1);
  EXPECT_EQ(log.size(), 2u);
  Frames(1);
  EXPECT_EQ(log.back(), "frame 3");
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, WaitSecondsCountsGameTime) {
  double resumedAt = -1;
  host->StartRoutine([](World& w, double& at) -> Routine {
    // Time is compared once per frame, so 0.25 seconds pass at the third frame, when the clock
    // reads 0.3.
    co_await WaitSeconds(0.25);
    at = w.time().time;
  }(world, resumedAt));
  Frames(2);
  EXPECT_LT(resumedAt, 0);
  Frames(1);
  EXPECT_NEAR(resumedAt, 0.3, 1e-9);
}

TEST_F(RoutineTest, WaitUntilChecksEachFrameAndPassesAtOnceWhenTrue) {
  bool open = false;
  int stage = 0;
  host->StartRoutine([](bool& gate, int& s) -> Routine {
    // A condition that already holds does not cost a frame: stage is 1 before the first step.
    co_await WaitUntil([] { return true; });
    s = 1;
    co_await WaitUntil([&gate] { return gate; });
    s = 2;
  }(open, stage));
  EXPECT_EQ(stage, 1);
  Frames(3);
  EXPECT_EQ(stage, 1);
  open = true;
  Frames(1);
  EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterDrawing) {
  host->StartRoutine([](std::vector<std::string>& out) -> Routine {
    co_await EndOfFrame();
    out.push_back("end of frame");
  }(log));
  world.Step(0.1, [&] { log.push_back("draw"); });
  EXPECT_EQ(log, (std::vector<std::string>{"draw", "end of frame"}));
}

TEST_F(RoutineTest, NestedRoutinesRunAsSteps) {
  auto inner = [](std::vector<std::string>& out) -> Routine {
    out.push_back("inner start");
    co_await NextFrame();
    out.push_back("inner end");
  };
  host->StartRoutine([](std::vector<std::string>& out, auto makeInner) -> Routine {
    co_await makeInner(out);
    out.push_back("outer end");
  }(log, inner));
  // One frame is enough for both: the outer routine goes on in the same frame in which the inner
  // one ends.
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StopsWithItsObject) {
  int ticks = 0;
  auto forever = [](int& t) -> Routine {
    for (;;) {
      ++t;
      co_await NextFrame();
    }
  };
  host->StartRoutine(forever(ticks));
  Frames(2);
  // One tick comes from the start itself and two from the frames.
  EXPECT_EQ(ticks, 3);
  host->gameObject().SetActive(false);
  Frames(2);
  EXPECT_EQ(ticks, 3) << "deactivation stops routines";
  host->gameObject().SetActive(true);
  // Activating the object again does not revive the old routine: this start makes the fourth tick,
  // and the count stays at 4 over the next frame.
  RoutineId id = host->StartRoutine(forever(ticks));
  host->StopRoutine(id);
  Frames(1);
  EXPECT_EQ(ticks, 4);
  host->StartRoutine(forever(ticks));
  world.Destroy(&host->gameObject());
  Frames(3);
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(world.routines().count(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
  RoutineId self = 0;
  int after = 0;
  self = host->StartRoutine([](Host& h, RoutineId& id, int& a) -> Routine {
    // The id is stored only after StartRoutine returns, so the routine must wait once before it
    // reads it, and takes it by reference.
    co_await NextFrame();
    // Stopping does not cut off the running code at once; it goes on to the next co_await and is
    // not resumed from there.
    h.StopRoutine(id);
    co_await NextFrame();
    ++a;
  }(*host, self, after));
  Frames(3);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(world.routines().count(), 0u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Counts live copies; a copy destroyed twice drives the count below zero.
struct Tracker {
  static inline int live = 0;
  Tracker() { ++live; }
  // Declaring the copy constructor leaves the type without a move constructor, so moves are
  // counted here too.
  Tracker(const Tracker&) { ++live; }
  ~Tracker() { --live; }
};

TEST_F(RoutineTest, ALambdaWrittenInsideTheAwaitIsDestroyedOnce) {
  Tracker::live = 0;
  bool open = false;
  // The gate is closed at first so that the routine really suspends while the temporary lambda,
  // with its Tracker, is alive.
  host->StartRoutine([](bool& gate) -> Routine { co_await WaitUntil([t = Tracker{}, &gate] { return gate; }); }(open));
  Frames(1);
  open = true;
  Frames(1);
  EXPECT_EQ(Tracker::live, 0) << "the compiler must destroy co_await temporaries exactly once";
}

}  // namespace
}  // namespace engine
