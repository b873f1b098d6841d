#include "framework/ui/UIAnimation.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace vajeh {

using engine::GameObject;

const char* ToString(UIAnimation::Type type) {
  switch (type) {
    case UIAnimation::Type::PositionX: return "PositionX";
    case UIAnimation::Type::PositionY: return "PositionY";
    case UIAnimation::Type::ScaleX: return "ScaleX";
    case UIAnimation::Type::ScaleY: return "ScaleY";
    case UIAnimation::Type::RotationZ: return "RotationZ";
    case UIAnimation::Type::Width: return "Width";
    case UIAnimation::Type::Height: return "Height";
    case UIAnimation::Type::Color: return "Color";
    case UIAnimation::Type::Alpha: return "Alpha";
  }
  return "?";
}

// ---------------------------------------------------------------------------
// Factories
// ---------------------------------------------------------------------------
// A reused animation starts afresh: how it ran before (its easing, delay, loop
// and completion) belongs to the earlier run; callers set what this run needs.
UIAnimation& UIAnimation::Factory(GameObject& target, Type type) {
  UIAnimation* anim = GetAnimation(target, type);
  if (!anim) {
    anim = &target.AddComponent<UIAnimation>();
    anim->type = type;
  }
  anim->loopType = LoopType::None;
  anim->style = Style::Linear;
  anim->animationCurve = {};
  anim->startDelay = 0;
  anim->startOnFirstFrame = false;
  anim->OnAnimationFinished = nullptr;
  anim->destroyOnFinish = true;
  return *anim;
}

UIAnimation& UIAnimation::Numeric(GameObject& target, Type type, float from, float to, float duration) {
  UIAnimation& a = Factory(target, type);
  a.fromValue = from;
  a.toValue = to;
  a.duration = duration;
  a.useCurrentFrom = false;
  return a;
}

UIAnimation& UIAnimation::NumericTo(GameObject& target, Type type, float to, float duration) {
  UIAnimation& a = Factory(target, type);
  a.toValue = to;
  a.duration = duration;
  a.useCurrentFrom = true;
  return a;
}

#define VAJEH_NUMERIC_FACTORIES(Name)                                                   \
  UIAnimation& UIAnimation::Name(GameObject& t, float from, float to, float duration) { \
    return Numeric(t, Type::Name, from, to, duration);                                  \
  }                                                                                     \
  UIAnimation& UIAnimation::Name(GameObject& t, float to, float duration) {             \
    return NumericTo(t, Type::Name, to, duration);                                      \
  }
VAJEH_NUMERIC_FACTORIES(PositionX)
VAJEH_NUMERIC_FACTORIES(PositionY)
VAJEH_NUMERIC_FACTORIES(ScaleX)
VAJEH_NUMERIC_FACTORIES(ScaleY)
VAJEH_NUMERIC_FACTORIES(RotationZ)
VAJEH_NUMERIC_FACTORIES(Width)
VAJEH_NUMERIC_FACTORIES(Height)
VAJEH_NUMERIC_FACTORIES(Alpha)
#undef VAJEH_NUMERIC_FACTORIES

UIAnimation& UIAnimation::Color(GameObject& target, engine::Color from, engine::Color to, float duration) {
  UIAnimation& a = Factory(target, Type::Color);
  a.fromColor = from;
  a.toColor = to;
  a.duration = duration;
  a.useCurrentFrom = false;
  return a;
}

UIAnimation& UIAnimation::Color(GameObject& target, engine::Color to, float duration) {
  UIAnimation& a = Factory(target, Type::Color);
  a.toColor = to;
  a.duration = duration;
  a.useCurrentFrom = true;
  return a;
}

// ---------------------------------------------------------------------------
// Lookups
// ---------------------------------------------------------------------------
UIAnimation* UIAnimation::GetAnimation(GameObject& element, Type type) {
  for (UIAnimation* a : element.GetComponents<UIAnimation>()) {
    if (!a->isDestroyed && a->type == type) return a;
  }
  return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(GameObject& element, const std::string& id) {
  std::vector<UIAnimation*> out;
  for (UIAnimation* a : element.GetComponents<UIAnimation>()) {
    if (!a->isDestroyed && a->id == id) out.push_back(a);
  }
  return out;
}

void UIAnimation::PlayAllById(GameObject& element, const std::string& id) {
  for (UIAnimation* a : GetAnimationsById(element, id)) a->Play();
}

void UIAnimation::StopAllById(GameObject& element, const std::string& id) {
  for (UIAnimation* a : GetAnimationsById(element, id)) a->Stop();
}

void UIAnimation::DestroyAllAnimations(GameObject& element) {
  for (UIAnimation* a : element.GetComponents<UIAnimation>()) {
    if (!a->isDestroyed) a->DestroyAnimation();
  }
}

// ---------------------------------------------------------------------------
// Playing
// ---------------------------------------------------------------------------
bool UIAnimation::ResolveParts() {
  const char* missing = nullptr;
  if (type == Type::Color) {
    graphic_ = GetComponent<engine::Graphic>();
    if (!graphic_) missing = "graphic";
  } else if (type == Type::Alpha) {
    group_ = GetComponent<engine::CanvasGroup>();
    AdoptGroupOfDestroyedAnimation();
    if (!group_) {
      group_ = &gameObject().AddComponent<engine::CanvasGroup>();
      group_->blocksRaycasts = false;
      addedGroup_ = true;
    }
  }
  if (missing) {
    engine::Log::Error(std::string("[UIAnimation] cannot play a ") + ToString(type) + " animation on \"" +
                       gameObject().name() + "\": it has no " + missing);
    return false;
  }
  return true;
}

// A destroyed animation removes the group it added at the end of the frame;
// a new animation that uses that group takes the duty over instead.
void UIAnimation::AdoptGroupOfDestroyedAnimation() {
  if (!group_ || addedGroup_) return;
  for (UIAnimation* other : gameObject().GetComponents<UIAnimation>()) {
    if (other != this && other->isDestroyed && other->addedGroup_ && other->group_ == group_) {
      other->addedGroup_ = false;
      addedGroup_ = true;
    }
  }
}

float UIAnimation::Read() const {
  const engine::RectTransform& rt = rectTransform();
  switch (type) {
    case Type::PositionX: return rt.anchoredPosition.x;
    case Type::PositionY: return rt.anchoredPosition.y;
    case Type::ScaleX: return rt.localScale.x;
    case Type::ScaleY: return rt.localScale.y;
    case Type::RotationZ: return rt.localRotationZ;
    case Type::Width: return rt.sizeDelta.x;
    case Type::Height: return rt.sizeDelta.y;
    case Type::Alpha: return group_ ? group_->alpha : 1;
    case Type::Color: return 0;
  }
  return 0;
}

void UIAnimation::Apply(float t) {
  engine::RectTransform& rt = rectTransform();
  float v = fromValue + (toValue - fromValue) * t;
  switch (type) {
    case Type::PositionX: rt.anchoredPosition.x = v; break;
    case Type::PositionY: rt.anchoredPosition.y = v; break;
    case Type::ScaleX: rt.localScale.x = v; break;
    case Type::ScaleY: rt.localScale.y = v; break;
    case Type::RotationZ: rt.localRotationZ = v; break;
    case Type::Width: rt.sizeDelta.x = v; break;
    case Type::Height: rt.sizeDelta.y = v; break;
    case Type::Alpha:
      if (group_) group_->alpha = v;
      break;
    case Type::Color:
      if (graphic_) graphic_->color = engine::Color::Lerp(fromColor, toColor, t);
      break;
  }
}

float UIAnimation::Ease(float t) const {
  switch (style) {
    case Style::Linear: return t;
    case Style::EaseIn: return t * t * t;
    case Style::EaseOut: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Style::Custom: return animationCurve.Evaluate(t);
  }
  return t;
}

void UIAnimation::Play() {
  if (isDestroyed) return;
  if (!ResolveParts()) return;
  if (useCurrentFrom) {
    if (type == Type::Color) {
      fromColor = graphic_->color;
    } else {
      fromValue = Read();
    }
  }
  if (startOnFirstFrame) Apply(Ease(0));
  isPlaying = false;
  if (startDelay > 0) {
    waiting_ = true;
    delayLeft_ = startDelay;
  } else {
    StartRun();
  }
}

void UIAnimation::StartRun() {
  waiting_ = false;
  isPlaying = true;
  elapsedTime = 0;
}

void UIAnimation::Stop() {
  waiting_ = false;
  isPlaying = false;
}

void UIAnimation::Start() {
  if (playOnStart) Play();
}

void UIAnimation::Update() {
  float dt = world().time().dt();
  if (waiting_) {
    delayLeft_ -= dt;
    if (delayLeft_ <= 0) StartRun();
    return;
  }
  if (!isPlaying) return;
  elapsedTime += dt;
  float t = duration <= 0 ? 1 : std::min(elapsedTime, duration) / duration;
  Apply(Ease(t));
  if (elapsedTime >= duration) Finish();
}

void UIAnimation::Finish() {
  isPlaying = false;
  switch (loopType) {
    case LoopType::Reverse:
      useCurrentFrom = false;
      std::swap(fromValue, toValue);
      std::swap(fromColor, toColor);
      Play();
      return;
    case LoopType::Repeat: Play(); return;
    case LoopType::None: break;
  }
  if (destroyOnFinish) DestroyAnimation();
  if (OnAnimationFinished) {
    auto callback = OnAnimationFinished;  // the callback may replace itself
    callback(gameObject());
  }
}

void UIAnimation::DestroyAnimation() {
  isDestroyed = true;
  isPlaying = false;
  waiting_ = false;
  world().Destroy(this);
}

void UIAnimation::OnDestroy() {
  if (addedGroup_ && group_) {
    world().Destroy(group_);
    group_ = nullptr;
    addedGroup_ = false;
  }
}

void PlayPopIn(GameObject& fading, GameObject& scaled, float duration, const engine::AnimationCurve& curve) {
  auto& fade = UIAnimation::Alpha(fading, 0, 1, duration);
  fade.style = UIAnimation::Style::EaseOut;
  fade.startOnFirstFrame = true;
  fade.Play();
  for (UIAnimation* scale :
       {&UIAnimation::ScaleX(scaled, 0, 1, duration), &UIAnimation::ScaleY(scaled, 0, 1, duration)}) {
    scale->style = UIAnimation::Style::Custom;
    scale->animationCurve = curve;
    scale->startOnFirstFrame = true;
    scale->Play();
  }
}

}  // namespace vajeh
