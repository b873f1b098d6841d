/*
 * Shows progress while the game scene loads, and holds the switch to it until the load is far
 * enough along. Awake activates the two manager objects in a fixed order, then the first OnEnable
 * starts the LoadGame routine, which updates the slider and the text once a frame. A second
 * component bobs its rectangle up and down in fixed steps.
 */
#include "ui/startup/LoadingScreenController.h"

#include "engine/core/World.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace vajeh {

void LoadingScreenController::Awake() {
  // The save file wakes first, so that the theme keeper can read its part back.
  if (auto* o = saaveManager.get()) o->SetActive(true);
  if (auto* o = themeManager.get()) o->SetActive(true);
}

void LoadingScreenController::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  StartRoutine(LoadGame());
  if (auto* t = progressText.get()) t->text.clear();
  if (auto* s = slider.get()) s->SetValue(0);
}

engine::Routine LoadingScreenController::LoadGame() {
  // Lets a frame pass, so that OnEnable has cleared the text and slider before loading starts.
  co_await engine::NextFrame();
  async_ = world().scenes().LoadSceneAsync(gameSceneIndex);
  async_->allowSceneActivation = false;
  while (!async_->isDone) {
    float progress = async_->progress;
    if (auto* s = slider.get()) s->SetValue(progress);
    // The cast drops the fraction: a progress of 0.456 shows as 45.
    int percent = static_cast<int>(progress * 100);
    if (auto* t = progressText.get()) {
      t->text = engine::ShapeRtl(u" صبر کنید. " + engine::DecimalText(percent) + u" %");
    }
    // The slider is filled by hand because progress may still be below 1 here. The loop then keeps
    // running until isDone, since activation has yet to finish.
    if (progress >= kActivateAt) {
      if (auto* s = slider.get()) s->SetValue(1);
      async_->allowSceneActivation = true;
    }
    co_await engine::NextFrame();
  }
}

void InTheNameOfTheGOD::FixedUpdate() {
  float step = static_cast<float>(world().time().fixedDeltaTime);
  rectTransform().anchoredPosition.y += rising_ ? amount : -amount;
  // The counter moves against the motion and turns it round at either limit. With CounterDown at 1
  // and steps of 0.02, a full pass takes about 100 steps.
  counter_ += rising_ ? -step : step;
  if (counter_ <= -CounterDown) rising_ = false;
  if (counter_ >= CounterDown) rising_ = true;
}

}  // namespace vajeh
