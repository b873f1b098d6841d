#pragma once
// Groups of bubbles that rise from below the container, swaying as they go.

#include "engine/core/Curve.h"
#include "framework/ui/ObjectSpawner.h"

namespace vajeh::decorations {

class BubbleSpawner final : public ObjectSpawner {
 public:
  int minBubbleGroupSize = 2, maxBubbleGroupSize = 5;  // drawn in [min, max); min when the range is empty
  float minBubbleOffset = 10, maxBubbleOffset = 60;

  void SpawnObject() override;
};

// Larger bubbles rise faster.
class BubbleImage final : public engine::Clonable<BubbleImage, SpawnObject> {
 public:
  float minSize = 20, maxSize = 60;
  float minDuration = 6, maxDuration = 12;
  engine::AnimationCurve floatAnimCurve = engine::AnimationCurve::Linear();
  engine::AnimationCurve swayAnimCurve = engine::AnimationCurve::Linear();

  void Spawned() override;
};

}  // namespace vajeh::decorations
