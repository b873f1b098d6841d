#pragma once
// The spawned elements that each move by themselves across their container:
// falling leaves, drifting clouds, twinkling stars, fast rain, snow and
// coloured circles. Positions are anchored positions about the container's
// centre; W and H are the container's size, w and h the element's own.

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "features/decorations/DecorationMath.h"
#include "framework/ui/ObjectSpawner.h"

namespace vajeh::decorations {

// Falls from above the top with a sway; smaller leaves fall more slowly and sway further.
class LeafImage final : public engine::Clonable<LeafImage, SpawnObject> {
 public:
  engine::Handle<engine::Image> image;  // the child that shows the leaf
  std::vector<Picture> leafSprites;
  float minScale = 0.5f, maxScale = 1;
  float rotationAmount = 20;  // degrees each way at scale 1
  float rotationDuration = 1.5f;
  engine::AnimationCurve rotationAnimCurve = engine::AnimationCurve::Linear();
  float fallDuration = 8;
  float fallOffset = 200;

  void Spawned() override;
  void RemapReferences(const engine::CloneMap& map) override { map.Remap(image); }
};

// Moves left across the container at one speed whatever its start.
class CloudImage final : public engine::Clonable<CloudImage, SpawnObject> {
 public:
  std::vector<Picture> cloudSprites;
  float minDuration = 30, maxDuration = 50;

  void Spawned() override;
};

// Travel time of a cloud from `startX` to -W - w: D x |(startX + W + w) / (2 (W + w))|.
float CloudTravelTime(float duration, float startX, float containerWidth, float ownWidth);

// Grows and fades in, then shrinks and fades out, in one place.
class StarImage final : public engine::Clonable<StarImage, SpawnObject> {
 public:
  float minSize = 20, maxSize = 50;
  float minDuration = 1, maxDuration = 2;

  void Spawned() override;
};

// Falls straight from the top edge to the bottom edge.
class RainDropFast final : public engine::Clonable<RainDropFast, SpawnObject> {
 public:
  float minDuration = 0.8f, maxDuration = 1.4f;
  float minScale = 0.5f, maxScale = 1;

  void Spawned() override;
};

// Larger flakes fall faster and sway further, out of step with each other.
class SnowFlake final : public engine::Clonable<SnowFlake, SpawnObject> {
 public:
  float minSize = 16, maxSize = 48;
  float minDuration = 8, maxDuration = 16;
  float minSwayAmount = 10, maxSwayAmount = 40;
  float minSwayDuration = 1.5f, maxSwayDuration = 3;
  engine::AnimationCurve swayAnimCurve = engine::AnimationCurve::Linear();

  void Spawned() override;
};

// Drifts a short way while its colour blends from one shade to another.
class CircleImage final : public engine::Clonable<CircleImage, SpawnObject> {
 public:
  struct Range {
    float min = 0, max = 0;
  };
  engine::Color color1 = engine::Color::White(), color2 = engine::Color::White();
  Range sizeRange{80, 200}, speedRange{40, 120}, durationRange{6, 10};

  void Spawned() override;
};

}  // namespace vajeh::decorations
