#pragma once
// Diagonal streaks that run in lanes: right-hand streaks move up and to the
// left, left-hand ones down and to the right. Each takes a free lane of its side
// and gives it back at the end; with no lane free it dies at once. The lane
// lists are shared by all streaks of a world.

#include <vector>

#include "engine/core/Handle.h"
#include "framework/ui/ObjectSpawner.h"

namespace vajeh::decorations {

// The lane heights of one side for a container of height `height`: -offset,
// then -y and y for y = 2 x spacing x i - offset (i = 1, 2, ...) while y <= H/2.
// A spacing of 0 or less gives the first lane only.
std::vector<float> LaneHeights(float height, float spacing, float offset);

struct StreakLanes {
  bool initialized = false;
  std::vector<float> startingRightYs, startingLeftYs;
  static StreakLanes& Of(engine::World& world);
};

class PhaseCircleImage final : public engine::Clonable<PhaseCircleImage, SpawnObject> {
 public:
  engine::Handle<engine::GameObject> endMarker;  // at the streak's trailing end
  float minWidth = 120, maxWidth = 260;
  float minSpeed = 250, maxSpeed = 450;
  float spacing = 90;
  float leftYOffset = 45;

  void Spawned() override;
  void Update() override;
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override { map.Remap(endMarker); }

  bool isMoving() const { return isMoving_; }
  bool isLeft() const { return isLeft_; }
  float speed() const { return speed_; }

 private:
  std::vector<float>& Lanes() const;
  bool PassedTheEnd() const;

  bool isMoving_ = false;
  bool isLeft_ = false;
  float startY_ = 0;
  float speed_ = 0;
};

}  // namespace vajeh::decorations
