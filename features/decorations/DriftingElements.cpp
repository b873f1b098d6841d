/*
 * Each element sets itself up completely in Spawned: it draws its size, place and timing, then
 * starts animations that carry it through its life without any per-frame code here. Values drawn
 * early feed later ones, so size comes before the start position and the travel time. Where
 * several animations run together, one of them carries the finish callback that moves the element
 * on to its next stage or its death. Those callbacks hold handles, because an element can be
 * destroyed while its animation is still pending.
 */
#include "features/decorations/DriftingElements.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh::decorations {

using engine::Vec2;

namespace {

// The last animation of an element's run: the element dies when it ends.
void DieAtEnd(UIAnimation& animation, SpawnObject& element) {
  engine::Handle<SpawnObject> self(&element);
  animation.OnAnimationFinished = [self](engine::GameObject&) {
    if (auto* e = self.get()) e->Die();
  };
}

const Picture* RandomPicture(engine::Random& random, const std::vector<Picture>& pictures) {
  // An empty list leaves the element with the picture and size it already has.
  if (pictures.empty()) return nullptr;
  return &pictures[static_cast<size_t>(random.Range(0, static_cast<int>(pictures.size())))];
}

void ShowPicture(engine::GameObject& o, const Picture& picture) {
  if (auto* image = o.GetComponent<engine::Image>()) image->sprite = picture.sprite;
  o.rect().sizeDelta = picture.size;
}

}  // namespace

void LeafImage::Spawned() {
  engine::Random& rnd = random();
  const float s = rnd.Range(minScale, maxScale);
  // The scale divides the angles and times below, so zero must stop here. At scale 0.5 a sway of
  // 20 degrees becomes 40 and a fall of 8 seconds becomes 16.
  if (s <= 0) {
    engine::Log::Warning("[LeafImage] a leaf needs a scale above 0");
    Die();
    return;
  }
  if (engine::Image* leaf = image.get()) {
    if (const Picture* picture = RandomPicture(rnd, leafSprites)) ShowPicture(leaf->gameObject(), *picture);
    engine::RectTransform& rt = leaf->gameObject().rect();
    rt.localScale = {s, s};
    rt.localRotationZ = static_cast<float>(rnd.Range(0, 360));
  }
  const Vec2 size = ParentSize(), own = OwnSize();
  // Keeps the whole width inside the container: with widths 800 and 100, x lies between -350 and
  // 350.
  const Vec2 start{rnd.Range((own.x - size.x) / 2, (size.x - own.x) / 2), size.y / 2 + own.y};
  SetPosition(start);
  auto& sway = UIAnimation::RotationZ(gameObject(), rotationAmount / s, -rotationAmount / s, rotationDuration / s);
  sway.style = UIAnimation::Style::Custom;
  sway.animationCurve = rotationAnimCurve;
  sway.loopType = UIAnimation::LoopType::Reverse;
  sway.Play();
  UIAnimation::PositionX(gameObject(), start.x, start.x + rnd.Range(0.0f, fallOffset), fallDuration / s).Play();
  auto& fall = UIAnimation::PositionY(gameObject(), start.y, -size.y / 2 - own.y, fallDuration / s);
  // The sway loops, so the fall is what ends the leaf's life.
  DieAtEnd(fall, *this);
  fall.Play();
}

// The distance to go is startX + span, so the speed comes out as 2 x span / duration for any
// start. With widths 800 and 200 and a duration of 40, a start at 0 takes 20 seconds and one at
// 400 takes 28, both at 50 units per second.
float CloudTravelTime(float duration, float startX, float containerWidth, float ownWidth) {
  const float span = containerWidth + ownWidth;
  if (span <= 0) return 0;
  return duration * std::fabs((startX + span) / (2 * span));
}

void CloudImage::Spawned() {
  engine::Random& rnd = random();
  // The picture sets the element's size, which the travel time and end point below depend on, so
  // it is chosen first.
  if (const Picture* picture = RandomPicture(rnd, cloudSprites)) ShowPicture(gameObject(), *picture);
  const Vec2 size = ParentSize(), own = OwnSize();
  const Vec2 start = RandomPointIn(rnd, size);
  SetPosition(start);
  const float t = CloudTravelTime(rnd.Range(minDuration, maxDuration), start.x, size.x, own.x);
  // A zero time comes from a container and cloud without width, or from a zero duration; there is
  // no journey to animate.
  if (t <= 0) {
    Die();
    return;
  }
  // A twentieth of the journey at each end: 20 seconds give fades of 1 second, the second starting
  // at 19.
  const float f = t / 20;
  FadeIn(f);
  UIAnimation::PositionX(gameObject(), -size.x - own.x, t).Play();
  FadeOutAfter(t - f, f);
}

void StarImage::Spawned() {
  engine::Random& rnd = random();
  RectT().localScale = {0, 0};
  SetPosition(RandomPointIn(rnd, ParentSize()));
  const float side = rnd.Range(minSize, maxSize);
  RectT().sizeDelta = {side, side};
  const float d = rnd.Range(minDuration, maxDuration);
  FadeIn(d);
  UIAnimation::ScaleX(gameObject(), 0, 1, d).Play();
  auto& grow = UIAnimation::ScaleY(gameObject(), 0, 1, d);
  engine::Handle<StarImage> self(this);
  // Growth on both axes takes d, so the vertical one can start the second half for both. A d of
  // 1.5 makes a life of 3 seconds.
  grow.OnAnimationFinished = [self, d](engine::GameObject& o) {
    StarImage* star = self.get();
    if (!star) return;
    star->FadeOut(d);
    UIAnimation::ScaleX(o, 1, 0, d).Play();
    UIAnimation::ScaleY(o, 1, 0, d).Play();
  };
  grow.Play();
}

void RainDropFast::Spawned() {
  engine::Random& rnd = random();
  const float s = rnd.Range(minScale, maxScale);
  RectT().localScale = {s, s};
  const Vec2 size = ParentSize();
  SetPosition({rnd.Range(-size.x / 2, size.x / 2), size.y / 2});
  auto& fall = UIAnimation::PositionY(gameObject(), -size.y / 2, rnd.Range(minDuration, maxDuration));
  DieAtEnd(fall, *this);
  fall.Play();
}

void SnowFlake::Spawned() {
  engine::Random& rnd = random();
  const float s = rnd.Range(minSize, maxSize);
  // The share is measured against the largest size, not between smallest and largest. A flake of
  // 16 out of 48 has a share of 1/3, so with the default ranges it falls in about 13.3 seconds and
  // sways by 20 units.
  const float k = SizeShare(s, maxSize);
  RectT().sizeDelta = {s, s};
  const Vec2 size = ParentSize();
  const Vec2 start{rnd.Range(-size.x / 2, size.x / 2), size.y / 2 + s};
  SetPosition(start);
  auto& fall = UIAnimation::PositionY(gameObject(), -size.y / 2 - s, TimeForShare(maxDuration, minDuration, k));
  DieAtEnd(fall, *this);
  fall.Play();
  const float a = minSwayAmount + (maxSwayAmount - minSwayAmount) * k;
  // A coin toss decides whether the swing begins on the left or on the right.
  const float signedA = rnd.Range(0, 2) == 0 ? -a : a;
  const float swayTime = rnd.Range(minSwayDuration, maxSwayDuration);
  auto& sway = UIAnimation::PositionX(gameObject(), start.x - signedA, start.x + signedA, swayTime);
  sway.style = UIAnimation::Style::Custom;
  sway.animationCurve = swayAnimCurve;
  sway.loopType = UIAnimation::LoopType::Reverse;
  sway.Play();
  // Each flake enters its swing at a random point; otherwise they would all begin at an end of it.
  sway.elapsedTime = rnd.Range(0.0f, swayTime);
}

void CircleImage::Spawned() {
  engine::Random& rnd = random();
  // Clears what may be left from an earlier run of a reused circle, so old movement can't compete
  // with the new.
  UIAnimation::DestroyAllAnimations(gameObject());
  const engine::Color c1 = engine::Color::Lerp(color1, color2, rnd.Range(0.0f, 1.0f));
  const engine::Color c2 = engine::Color::Lerp(color1, color2, rnd.Range(0.0f, 1.0f));
  auto* image = GetComponent<engine::Image>();
  if (image) image->color = c1;
  const float side = rnd.Range(sizeRange.min, sizeRange.max);
  RectT().sizeDelta = {side, side};
  const float speed = rnd.Range(speedRange.min, speedRange.max);
  const float d = rnd.Range(durationRange.min, durationRange.max);
  // For a d of 10 the fade-in takes 2 seconds, the blend ends at 10 and the fade-out at 12. The
  // movement lasts d + f so that the circle is still drifting as it disappears.
  const float f = d / 5;
  FadeIn(f);
  const Vec2 start = RandomPointIn(rnd, ParentSize());
  SetPosition(start);
  const Vec2 u = RandomDirection(rnd);
  // The drawn speed acts as the distance covered in the whole run, not as units per second. A zero
  // direction leaves the circle in place.
  UIAnimation::PositionX(gameObject(), start.x + speed * u.x, d + f).Play();
  UIAnimation::PositionY(gameObject(), start.y + speed * u.y, d + f).Play();
  // Without an image there is no colour blend to trigger the fade-out, so it is scheduled for the
  // same moment instead.
  if (!image) {
    FadeOutAfter(d, f);
    return;
  }
  auto& blend = UIAnimation::Color(gameObject(), c1, c2, d);
  engine::Handle<CircleImage> self(this);
  blend.OnAnimationFinished = [self, f](engine::GameObject&) {
    if (auto* circle = self.get()) circle->FadeOut(f);
  };
  blend.Play();
}

}  // namespace vajeh::decorations
