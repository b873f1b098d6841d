#include "progress/ui/StartHintText.h"

#include "engine/ui/Graphic.h"
#include "ui/framework/UIAnimation.h"

namespace vajeh {

void StartHintText::show() {
  StopRoutine(running_);
  CG().alpha = 0;
  running_ = StartRoutine(PopIn());
}

engine::Routine StartHintText::PopIn() {
  if (animDelay > 0) co_await engine::WaitSeconds(animDelay);
  auto& fade = UIAnimation::Alpha(gameObject(), 0, 1, animDuration);
  fade.style = UIAnimation::Style::EaseOut;
  fade.startOnFirstFrame = true;
  fade.Play();
  engine::GameObject& container = animContainer ? *animContainer : gameObject();
  for (UIAnimation* scale : {&UIAnimation::ScaleX(container, 0, 1, animDuration),
                             &UIAnimation::ScaleY(container, 0, 1, animDuration)}) {
    scale->style = UIAnimation::Style::Custom;
    scale->animationCurve = animCurve;
    scale->startOnFirstFrame = true;
    scale->Play();
  }
}

}  // namespace vajeh
