/*
 * Each dot picks a straight path between two edges and runs it with timed animations, while the
 * spawner keeps a handle to each dot it made. After the frame's updates it visits each pair of
 * dots once and decides whether that pair has a line. Lines come from a pool of their own, made in
 * Start when a template is set, and are remembered under a key built from the two list positions.
 * A pair keeps its line from frame to frame until the dots are too far apart, and then the line
 * goes back to the pool.
 */
#include "features/decorations/ConnectionSpawner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh::decorations {

using engine::Vec2;

namespace {

Vec2 PointOnSide(engine::Random& random, int side, Vec2 size) {
  const float w = size.x / 2, h = size.y / 2;
  switch (side) {
    case 0: return {random.Range(-w, w), h};
    case 1: return {random.Range(-w, w), -h};
    case 2: return {-w, random.Range(-h, h)};
    default: return {w, random.Range(-h, h)};
  }
}

float GroupAlpha(const engine::GameObject& o) {
  const auto* group = o.GetComponent<engine::CanvasGroup>();
  return group ? group->alpha : 1;
}

}  // namespace

// A drawn side is taken out of the list, so the second draw can't repeat it: index 1 first gives
// side 1 and leaves 0, 2, 3, where index 1 then gives side 2.
DotPath PickDotPath(engine::Random& random, Vec2 size) {
  std::vector<int> sides{0, 1, 2, 3};
  auto draw = [&] {
    const auto at = static_cast<size_t>(random.Range(0, static_cast<int>(sides.size())));
    int side = sides[at];
    sides.erase(sides.begin() + static_cast<std::ptrdiff_t>(at));
    return side;
  };
  DotPath path;
  path.startSide = draw();
  path.start = PointOnSide(random, path.startSide, size);
  path.endSide = draw();
  path.end = PointOnSide(random, path.endSide, size);
  return path;
}

float LineOpacity(float distance, float threshold1, float threshold2, float alpha1, float alpha2) {
  if (distance >= threshold1) return 0;
  // With thresholds 260 and 90, a distance of 175 gives 85 / 170 = 0.5, and opacities 1 and 0.5
  // make that 0.25. Inside the second threshold the factor passes 1, hence the clamp. Equal
  // thresholds skip the division by zero.
  const float factor = threshold1 > threshold2 ? (threshold1 - distance) / (threshold1 - threshold2) : 1.0f;
  return std::clamp(factor * alpha1 * alpha2, 0.0f, 1.0f);
}

void DotImage::Spawned() {
  const DotPath path = PickDotPath(random(), ParentSize());
  UIAnimation::DestroyAllAnimations(gameObject());
  SetPosition(path.start);
  if (speed <= 0) {
    engine::Log::Warning("[DotImage] a dot needs a speed above 0");
    Die();
    return;
  }
  // A path of 600 units at speed 60 takes 10 seconds; with a fade of 1 second the fade-out starts
  // at 9 and ends on arrival.
  const float t = Vec2::Distance(path.start, path.end) / speed;
  FadeIn(fadeDuration);
  UIAnimation::PositionX(gameObject(), path.end.x, t).Play();
  auto& fall = UIAnimation::PositionY(gameObject(), path.end.y, t);
  // Both axes take the same time, so the end of the vertical run stands for the end of the path.
  // The handle covers a dot destroyed before then.
  engine::Handle<DotImage> self(this);
  fall.OnAnimationFinished = [self](engine::GameObject&) {
    if (auto* dot = self.get()) dot->Die();
  };
  fall.Play();
  FadeOutAfter(t - fadeDuration, fadeDuration);
}

void ConnectionSpawner::Start() {
  ObjectSpawner::Start();
  if (uiLineTemplate) {
    uiLinePool_ =
        std::make_unique<ObjectPool>(uiLineTemplate->gameObject(), 0, gameObject(), ObjectPool::Behaviour::Transparent);
  }
}

void ConnectionSpawner::SpawnObject() {
  bool isNew = false;
  vajeh::SpawnObject* dot = TakeElement(&isNew);
  if (!dot) return;
  dot->Spawned();
  // A reused dot is already in the list; adding it again would pair it with itself.
  if (isNew) spawnedObjs_.emplace_back(dot);
}

void ConnectionSpawner::LateUpdate() {
  std::erase_if(spawnedObjs_, [](const auto& h) { return !h; });
  for (size_t i = 0; i < spawnedObjs_.size(); ++i) {
    for (size_t j = i + 1; j < spawnedObjs_.size(); ++j) JoinPair(i, j);
  }
}

void ConnectionSpawner::JoinPair(size_t i, size_t j) {
  // The callers pass i < j, so a pair has one key, such as 0_3.
  const std::string key = std::to_string(i) + "_" + std::to_string(j);
  engine::GameObject& a = spawnedObjs_[i]->gameObject();
  engine::GameObject& b = spawnedObjs_[j]->gameObject();
  const Vec2 pa = a.rect().anchoredPosition, pb = b.rect().anchoredPosition;
  const float d = Vec2::Distance(pa, pb);
  auto stored = activeUiLines_.find(key);
  // The same bound at which LineOpacity reaches 0, so a line is given back when it has already
  // faded out.
  if (d >= dotLineThreshold1) {
    if (stored != activeUiLines_.end()) {
      if (UILine* line = stored->second.get(); line && uiLinePool_) uiLinePool_->ReturnObjectToPool(line->gameObject());
      activeUiLines_.erase(stored);
    }
    return;
  }
  if (!uiLinePool_) return;
  UILine* line = stored != activeUiLines_.end() ? stored->second.get() : nullptr;
  // Reached for a pair without a line and for one whose stored line has been destroyed; both take
  // a line from the pool.
  if (!line) {
    line = uiLinePool_->GetObject().GetComponent<UILine>();
    if (!line) return;
    activeUiLines_[key] = line;
  }
  engine::MeshGraphic& mesh = line->graphic();
  mesh.color.a = LineOpacity(d, dotLineThreshold1, dotLineThreshold2, GroupAlpha(a), GroupAlpha(b));
  std::vector<Vec2>& points = line->LinePoints();
  if (points.size() == 2) {
    points[0] = pa;
    points[1] = pb;
  } else {
    points = {pa, pb};
  }
  line->LinePointsUpdated();
}

}  // namespace vajeh::decorations
