/*
 * Animates position and scale by advancing a list of tweens once per frame. The manager's factory
 * methods add a tween and return it for chaining; on its first advance it records the start value,
 * and Advance then turns elapsed time into run progress that Apply eases and writes to the target.
 * Killing or finishing a tween just sets killed_, and Update erases it at the end of its pass.
 */
#include "engine/core/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace engine {

// Maps progress 0..1 to an eased fraction. Each curve gives 0 at 0 and 1 at 1, so a tween ends on
// its target value whichever ease is set.
float ApplyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 1 - t;
      return 1 - 4 * u * u * u;
    }
    case Ease::OutBack: {
      const float s = 1.70158f;
      // u runs from -1 to 0. At t = 0.5 the result is 0.25 * 0.35079 + 1, about 1.088, so the
      // value passes its target and then settles back.
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
  }
  return t;
}

// Reads the start value on the first advance, not at creation, so the tween leaves from where the
// element is by then.
void Tween::Begin() {
  GameObject* go = target_.get();
  if (!go) return;
  RectTransform& rt = go->rect();
  switch (kind_) {
    case Kind::MoveX: fromValue_ = rt.anchoredPosition.x; break;
    case Kind::MoveY: fromValue_ = rt.anchoredPosition.y; break;
    case Kind::Scale: startScale_ = rt.localScale; break;
  }
  started_ = true;
}

void Tween::Apply(float runT) {
  GameObject* go = target_.get();
  if (!go) return;
  RectTransform& rt = go->rect();
  float t = backwards_ ? 1 - runT : runT;
  switch (kind_) {
    case Kind::MoveX: rt.anchoredPosition.x = fromValue_ + (toValue_ - fromValue_) * ApplyEase(ease_, t); break;
    case Kind::MoveY: rt.anchoredPosition.y = fromValue_ + (toValue_ - fromValue_) * ApplyEase(ease_, t); break;
    case Kind::Scale: {
      // The path runs from zero offset through each point; each segment is eased on its own.
      size_t n = path_.size();
      // With three points and t = 0.5, pos is 1.5: segment 1, half way. At t = 1 pos is 3, and the
      // cap to n - 1 selects the last segment with a local progress of 1. The path must not be
      // empty, which the closing point added by PunchScale and ShakeScale ensures.
      float pos = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(n);
      size_t seg = std::min(static_cast<size_t>(pos), n - 1);
      float local = ApplyEase(ease_, pos - static_cast<float>(seg));
      Vec2 a = seg == 0 ? Vec2{} : path_[seg - 1];
      Vec2 offset = Vec2::Lerp(a, path_[seg], local);
      rt.localScale = startScale_ + offset;
      break;
    }
  }
}

bool Tween::Advance(float dt) {
  if (!target_) return true;
  if (!started_) Begin();
  elapsed_ += dt;
  while (true) {
    float runT = duration_ <= 0 ? 1 : std::min(elapsed_ / duration_, 1.0f);
    Apply(runT);
    if (runT < 1) return false;
    ++completedRuns_;
    // Returns before the yoyo flip, so the value stays where the last run ended. A negative loops_
    // does not end the tween here.
    if (loops_ >= 0 && completedRuns_ >= loops_) return true;
    // Time left over goes into the next run. With a duration of 0.5 and 1.2 elapsed, a looping
    // tween completes two runs and stands at 0.2 / 0.5 = 0.4 of the third.
    elapsed_ = duration_ <= 0 ? 0 : elapsed_ - duration_;
    if (loopType_ == TweenLoop::Yoyo) backwards_ = !backwards_;
    if (duration_ <= 0) return false;  // an endless zero-length loop runs once a frame
  }
}

// The manager owns the tween; the returned reference is valid until the tween is erased in Update.
Tween& TweenManager::Add(GameObject& target, float duration) {
  auto tween = std::make_unique<Tween>();
  tween->target_ = &target;
  tween->duration_ = duration;
  tweens_.push_back(std::move(tween));
  return *tweens_.back();
}

Tween& TweenManager::MoveX(GameObject& target, float to, float duration) {
  Tween& t = Add(target, duration);
  t.kind_ = Tween::Kind::MoveX;
  t.toValue_ = to;
  return t;
}

Tween& TweenManager::MoveY(GameObject& target, float to, float duration) {
  Tween& t = Add(target, duration);
  t.kind_ = Tween::Kind::MoveY;
  t.toValue_ = to;
  return t;
}

Tween& TweenManager::PunchScale(GameObject& target, Vec2 punch, float duration, int vibrato, float elasticity) {
  Tween& t = Add(target, duration);
  t.kind_ = Tween::Kind::Scale;
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  // At least two, for one swing out and the return. A vibrato of 10 over 0.35 seconds gives 3
  // swings: offsets of punch, -2/3 punch at elasticity 1, then zero.
  int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  for (int i = 0; i < swings - 1; ++i) {
    float decay = 1 - static_cast<float>(i) / static_cast<float>(swings);
    float sign = i % 2 == 0 ? 1.0f : -elasticity;
    t.path_.push_back(punch * (sign * decay));
  }
  t.path_.push_back({});
  t.ease_ = Ease::OutQuad;
  return t;
}

Tween& TweenManager::ShakeScale(GameObject& target, float duration, Vec2 strength, int vibrato) {
  Tween& t = Add(target, duration);
  t.kind_ = Tween::Kind::Scale;
  int shakes = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  for (int i = 0; i < shakes - 1; ++i) {
    float decay = 1 - static_cast<float>(i) / static_cast<float>(shakes);
    t.path_.push_back(
        {random_.Range(-1.0f, 1.0f) * strength.x * decay, random_.Range(-1.0f, 1.0f) * strength.y * decay});
  }
  t.path_.push_back({});
  t.ease_ = Ease::Linear;
  return t;
}

// Marks the tweens without erasing them, so it may be called from a completion callback while
// Update walks the list. With `complete` the current run jumps to its end, which for a yoyo on its
// way back is the start value. onComplete_ is not called.
int TweenManager::Kill(const GameObject& target, bool complete) {
  int killed = 0;
  for (auto& t : tweens_) {
    if (t->killed_ || t->target_.get() != &target) continue;
    if (complete) {
      if (!t->started_) t->Begin();
      t->Apply(1);
    }
    t->killed_ = true;
    ++killed;
  }
  return killed;
}

void TweenManager::KillAll(bool complete) {
  for (auto& t : tweens_) {
    if (t->killed_) continue;
    if (complete && t->target_) {
      if (!t->started_) t->Begin();
      t->Apply(1);
    }
    t->killed_ = true;
  }
}

size_t TweenManager::activeCount() const {
  return static_cast<size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return !t->killed_ && t->target_; }));
}

void TweenManager::Update(float dt) {
  // Callbacks may add tweens; only those present at the start of the frame advance.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // The tween lives on the heap, so this reference holds even when a callback adds tweens and
    // the vector reallocates.
    Tween& t = *tweens_[i];
    if (t.killed_) continue;
    if (t.Advance(dt)) {
      // Set before the callback, so a Kill of the same target from inside it skips this tween.
      t.killed_ = true;
      if (t.onComplete_ && t.target_) t.onComplete_();
    }
  }
  std::erase_if(tweens_, [](const auto& t) { return t->killed_ || !t->target_; });
}

}  // namespace engine
