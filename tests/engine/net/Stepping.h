#pragma once
// Runs a world at a fixed frame step while a request is out, as the game loop would.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/World.h"
#include "engine/net/WebRequest.h"

namespace engine::test {

constexpr double kFrameStep = 1.0 / 60.0;

// Steps until the request is done and returns how many frames ran while it was
// pending. The bound is far past every time-out used here: only a hang reaches it.
inline int StepUntilDone(World& world, const WebRequest& request) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int frames = 0;
  while (!request.done()) {
    if (std::chrono::steady_clock::now() > giveUp) {
      ADD_FAILURE() << "request still pending after 30 s";
      break;
    }
    world.Step(kFrameStep);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return frames;
}

}  // namespace engine::test
