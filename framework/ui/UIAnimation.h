#pragma once
// One animation of one property of one UI element: position, scale, rotation,
// size, colour or group transparency. Lives as a component on the element.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace vajeh {

class UIAnimation final : public engine::Component {
 public:
  enum class Type { PositionX, PositionY, ScaleX, ScaleY, RotationZ, Width, Height, Color, Alpha };
  enum class LoopType { None, Repeat, Reverse };
  enum class Style { Linear, EaseIn, EaseOut, Custom };

  // Names a group of animations that are played or stopped together.
  std::string id;
  Type type = Type::PositionX;
  LoopType loopType = LoopType::None;
  Style style = Style::Linear;
  float duration = 0;
  float startDelay = 0;
  bool startOnFirstFrame = false;
  bool useCurrentFrom = false;
  bool playOnStart = false;
  engine::AnimationCurve animationCurve;
  float elapsedTime = 0;
  float fromValue = 0;
  float toValue = 0;
  engine::Color fromColor;
  engine::Color toColor;
  bool isPlaying = false;
  bool destroyOnFinish = false;
  bool isDestroyed = false;
  std::function<void(engine::GameObject&)> OnAnimationFinished;

  // Factories: reuse the element's live animation of the type, or add one, with
  // the values given; the run's other settings start from their defaults.
  static UIAnimation& PositionX(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& PositionX(engine::GameObject& target, float to, float duration);
  static UIAnimation& PositionY(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& PositionY(engine::GameObject& target, float to, float duration);
  static UIAnimation& ScaleX(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& ScaleX(engine::GameObject& target, float to, float duration);
  static UIAnimation& ScaleY(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& ScaleY(engine::GameObject& target, float to, float duration);
  static UIAnimation& RotationZ(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& RotationZ(engine::GameObject& target, float to, float duration);
  static UIAnimation& Width(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& Width(engine::GameObject& target, float to, float duration);
  static UIAnimation& Height(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& Height(engine::GameObject& target, float to, float duration);
  static UIAnimation& Alpha(engine::GameObject& target, float from, float to, float duration);
  static UIAnimation& Alpha(engine::GameObject& target, float to, float duration);
  static UIAnimation& Color(engine::GameObject& target, engine::Color from, engine::Color to, float duration);
  static UIAnimation& Color(engine::GameObject& target, engine::Color to, float duration);

  void Play();
  // Ends the run where it is, without finishing it.
  void Stop();
  // Running, or waiting out its start delay.
  bool IsPlaying() const { return isPlaying || waiting_; }

  static void PlayAllById(engine::GameObject& element, const std::string& id);
  static void StopAllById(engine::GameObject& element, const std::string& id);
  static UIAnimation* GetAnimation(engine::GameObject& element, Type type);
  static std::vector<UIAnimation*> GetAnimationsById(engine::GameObject& element, const std::string& id);
  static void DestroyAllAnimations(engine::GameObject& element);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static UIAnimation& Factory(engine::GameObject& target, Type type);
  static UIAnimation& Numeric(engine::GameObject& target, Type type, float from, float to, float duration);
  static UIAnimation& NumericTo(engine::GameObject& target, Type type, float to, float duration);
  bool ResolveParts();
  void AdoptGroupOfDestroyedAnimation();
  float Read() const;
  void Apply(float easedT);
  float Ease(float t) const;
  void StartRun();
  void Finish();
  void DestroyAnimation();

  engine::Graphic* graphic_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
  bool addedGroup_ = false;
  bool waiting_ = false;
  float delayLeft_ = 0;
};

const char* ToString(UIAnimation::Type type);

// Fades `fading` in and scales `scaled` up from nothing along `curve`, all from
// their start values at once: how popups and their texts appear.
void PlayPopIn(engine::GameObject& fading, engine::GameObject& scaled, float duration,
               const engine::AnimationCurve& curve);

}  // namespace vajeh
