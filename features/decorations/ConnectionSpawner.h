#pragma once
// Dots that drift across the container from one edge to another, joined by a
// line whenever two of them come close; the line fades as they part.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/ui/ObjectSpawner.h"
#include "framework/ui/UILine.h"

namespace vajeh::decorations {

// Side 0 the top edge, 1 the bottom, 2 the left, 3 the right.
struct DotPath {
  int startSide = 0, endSide = 1;
  engine::Vec2 start, end;
};

// Two different sides of the container of `size`, each drawn from those left,
// and a point drawn on each.
DotPath PickDotPath(engine::Random& random, engine::Vec2 size);

// The opacity of the line between two dots `distance` apart: it grows from 0 at
// `threshold1` as they come closer, reaching the product of their opacities at
// `threshold2` (and more inside it), never above 1. With the thresholds equal,
// or the first below the second, a line that shows shows at that product.
float LineOpacity(float distance, float threshold1, float threshold2, float alpha1, float alpha2);

class DotImage final : public engine::Clonable<DotImage, SpawnObject> {
 public:
  float speed = 60;  // units per second
  float fadeDuration = 1;
  void Spawned() override;
};

class ConnectionSpawner final : public ObjectSpawner {
 public:
  float dotLineThreshold1 = 260;
  float dotLineThreshold2 = 90;
  engine::Handle<UILine> uiLineTemplate;

  void Start() override;
  void SpawnObject() override;
  void LateUpdate() override;

  const std::vector<engine::Handle<vajeh::SpawnObject>>& spawnedObjs() const { return spawnedObjs_; }
  const std::map<std::string, engine::Handle<UILine>>& activeUiLines() const { return activeUiLines_; }

 private:
  void JoinPair(size_t i, size_t j);

  std::unique_ptr<ObjectPool> uiLinePool_;
  std::vector<engine::Handle<vajeh::SpawnObject>> spawnedObjs_;  // every dot ever made
  std::map<std::string, engine::Handle<UILine>> activeUiLines_;
};

}  // namespace vajeh::decorations
