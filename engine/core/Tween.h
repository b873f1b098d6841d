#pragma once
// Value tweens on UI elements: move x or y, punch and shake the scale; loops that
// restart or go forwards then backwards; kill by target or all.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Random;

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, OutBack };
// The easing a tween gets unless told otherwise.
constexpr Ease kDefaultEase = Ease::OutQuad;
float ApplyEase(Ease ease, float t);

enum class TweenLoop { Restart, Yoyo };

class Tween {
 public:
  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  // loops: total runs, -1 for without end.
  Tween& SetLoops(int loops, TweenLoop type = TweenLoop::Restart) {
    loops_ = loops;
    loopType_ = type;
    return *this;
  }
  Tween& OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
  }

  bool isActive() const { return !killed_; }
  const GameObject* target() const { return target_.get(); }

 private:
  friend class TweenManager;
  using Path = std::vector<Vec2>;  // offsets or values, one per segment end

  enum class Kind { MoveX, MoveY, Scale };
  void Begin();
  void Apply(float runT);
  // Returns true when the tween finished.
  bool Advance(float dt);

  Handle<GameObject> target_;
  Kind kind_ = Kind::MoveX;
  float duration_ = 0;
  float elapsed_ = 0;
  int loops_ = 1;
  int completedRuns_ = 0;
  TweenLoop loopType_ = TweenLoop::Restart;
  Ease ease_ = kDefaultEase;
  bool started_ = false;
  bool killed_ = false;
  bool backwards_ = false;
  float toValue_ = 0;
  float fromValue_ = 0;
  Vec2 startScale_{};
  Path path_;  // scale offsets for punch and shake, ending at zero
  std::function<void()> onComplete_;
};

class TweenManager {
 public:
  explicit TweenManager(Random& random) : random_(random) {}

  // The x or y of the element's anchored position, from its value when the tween starts.
  Tween& MoveX(GameObject& target, float to, float duration);
  Tween& MoveY(GameObject& target, float to, float duration);
  // Swings the scale by `punch` and back to where it was; `vibrato` swings per
  // second, each back-swing `elasticity` (0..1) of the forward one.
  Tween& PunchScale(GameObject& target, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);
  // Random scale offsets of up to `strength`, decaying to none.
  Tween& ShakeScale(GameObject& target, float duration, Vec2 strength, int vibrato = 10);

  // Kills every tween of `target`; with `complete` they jump to their end first.
  int Kill(const GameObject& target, bool complete = false);
  void KillAll(bool complete = false);
  size_t activeCount() const;

  void Update(float dt);

 private:
  Tween& Add(GameObject& target, float duration);

  Random& random_;
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
