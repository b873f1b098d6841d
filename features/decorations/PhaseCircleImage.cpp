/*
 * A streak borrows a height from the list of its side, moves diagonally each frame and puts the
 * height back when its end marker has left the container or when it is destroyed on the way. The
 * lists are a service of the world, filled by the first streak to spawn. The moving flag doubles
 * as the record that a lane is held, so it must change together with taking and returning one.
 */
#include "features/decorations/PhaseCircleImage.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace vajeh::decorations {

// For height 400 and spacing 90, offset 0 gives 0, -180, 180 and offset 45 gives -45, -135, 135.
std::vector<float> LaneHeights(float height, float spacing, float offset) {
  std::vector<float> lanes;
  for (int i = 0;; ++i) {
    const float y = 2 * spacing * static_cast<float>(i) - offset;
    if (y > height / 2) break;
    if (i == 0) {
      lanes.push_back(y);
      // Without a positive spacing y would never grow past the limit and the loop would not end.
      if (spacing <= 0) break;
    } else {
      lanes.push_back(-y);
      lanes.push_back(y);
    }
  }
  return lanes;
}

StreakLanes& StreakLanes::Of(engine::World& world) { return world.services().GetOrMake<StreakLanes>(); }

std::vector<float>& PhaseCircleImage::Lanes() const {
  StreakLanes& lanes = StreakLanes::Of(world());
  return isLeft_ ? lanes.startingLeftYs : lanes.startingRightYs;
}

void PhaseCircleImage::Spawned() {
  StreakLanes& lanes = StreakLanes::Of(world());
  const engine::Vec2 size = ParentSize();
  // The container height, spacing and offset of the first streak settle the lanes for all later
  // ones in this world.
  if (!lanes.initialized) {
    lanes.initialized = true;
    lanes.startingRightYs = LaneHeights(size.y, spacing, 0);
    lanes.startingLeftYs = LaneHeights(size.y, spacing, leftYOffset);
  }
  engine::Random& rnd = random();
  RectT().sizeDelta.x = rnd.Range(minWidth, maxWidth);
  isLeft_ = rnd.Range(0, 2) == 0;
  RectT().localRotationZ = isLeft_ ? 135.0f : -45.0f;
  const float startX = isLeft_ ? -size.x / 2 : size.x / 2;
  // Lanes chooses the list by isLeft_, so the side must be drawn before this.
  std::vector<float>& free = Lanes();
  if (free.empty()) {
    Die();
    return;
  }
  const auto at = static_cast<size_t>(rnd.Range(0, static_cast<int>(free.size())));
  startY_ = free[at];
  free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
  SetPosition({startX, startY_});
  speed_ = rnd.Range(minSpeed, maxSpeed);
  // Update subtracts the speed from x and adds it to y, so a negative speed runs right and down.
  if (isLeft_) speed_ = -speed_;
  isMoving_ = true;
}

// A streak leaves by either of the two edges it heads for. A missing parent or marker counts as
// the end, so that the lane is still freed.
bool PhaseCircleImage::PassedTheEnd() const {
  const engine::GameObject* parent = gameObject().parent();
  const engine::GameObject* marker = endMarker.get();
  if (!parent || !marker) return true;
  engine::Vec2 local;
  if (!parent->rect().WorldToLocal(marker->rect().LocalToWorld(marker->rect().rect().center()), local)) return true;
  const engine::Vec2 p = local - parent->rect().rect().center();
  const engine::Vec2 half = parent->rect().size() / 2;
  return isLeft_ ? (p.x > half.x || p.y < -half.y) : (p.x < -half.x || p.y > half.y);
}

void PhaseCircleImage::Update() {
  if (!isMoving_) return;
  const float dt = world().time().dt();
  const engine::Vec2 p = Position();
  SetPosition({p.x - speed_ * dt, p.y + speed_ * dt});
  if (!PassedTheEnd()) return;
  // Cleared before Die so that OnDestroy can't return the same lane a second time.
  isMoving_ = false;
  Lanes().push_back(startY_);
  Die();
}

void PhaseCircleImage::OnDestroy() {
  if (!isMoving_) return;
  isMoving_ = false;
  Lanes().push_back(startY_);
}

}  // namespace vajeh::decorations
