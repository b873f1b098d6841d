#pragma once
// A slow rain drop that shrinks as it falls and leaves a trail of small drops
// behind it, to the right and to the left by turns, which fade where they were
// left. The trail drops come from one pool that all slow drops of a world share.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/ObjectSpawner.h"

namespace vajeh::decorations {

class RainDropSlow final : public engine::Clonable<RainDropSlow, SpawnObject> {
 public:
  float minSize = 24, maxSize = 40;
  float minDuration = 3, maxDuration = 5;
  float shrinkRate = 4;     // units of width and height lost per second
  float minShrinkSize = 8;  // it stops where it is at this width
  float rainDropStayDuration = 0.6f, rainDropFadeDuration = 1;
  float rainDropSpacing = 0.12f;  // seconds between trail drops
  float rainDropScaleDown = 0.5f;
  float rainDropOffset = 6;
  engine::Handle<engine::Image> rainDropTemplate;  // outside the drop: the pool lives beside it

  RainDropSlow() = default;
  // A copy starts on its own: no trail, no drop on its way.
  RainDropSlow(const RainDropSlow& other);

  void Spawned() override;
  void Update() override;
  void OnDestroy() override;

  bool startDropping() const { return startDropping_; }
  bool waitForDrops() const { return waitForDrops_; }
  size_t activeDrops() const { return activeDrops_.size(); }
  // The shared pool of trail drops, null until a slow drop has spawned (or
  // after one was destroyed).
  static ObjectPool* SharedPool(engine::World& world);

 private:
  void LeaveTrailDrop();
  void Landed();

  std::vector<engine::Handle<engine::GameObject>> activeDrops_;
  bool startDropping_ = false;
  bool waitForDrops_ = false;
  float nextDropTimer_ = 0;
  bool nextDropDir_ = false;  // false: the next trail drop goes to the right
};

}  // namespace vajeh::decorations
