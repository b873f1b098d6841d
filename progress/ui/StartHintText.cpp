/*
 * Makes the block transparent at once and pops it in after a delay; a repeated show first stops
 * the routine already running.
 */
#include "progress/ui/StartHintText.h"

#include "engine/ui/Graphic.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh {

void StartHintText::show() {
  StopRoutine(running_);
  CG().alpha = 0;
  running_ = StartRoutine(PopIn());
}

engine::Routine StartHintText::PopIn() {
  if (animDelay > 0) co_await engine::WaitSeconds(animDelay);
  PlayPopIn(gameObject(), animContainer ? *animContainer : gameObject(), animDuration, animCurve);
}

}  // namespace vajeh
