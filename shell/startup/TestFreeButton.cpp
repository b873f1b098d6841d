/*
 * Runs a scene load behind a progress bar and a percentage text. OnEnable finds both components
 * once and hides their objects; Clicked sets loading_ and starts the Load coroutine, and
 * OnPointerClick drops further clicks on that flag.
 */
#include "shell/startup/TestFreeButton.h"

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"

namespace vajeh {

void TestFreeButton::OnEnable() {
  FeedbackButton::OnEnable();
  if (enabledOnce_) return;
  enabledOnce_ = true;
  engine::GameObject* bar = sslider.get();
  engine::GameObject* text = progressTextGo.get();
  if (bar) slider_ = bar->GetComponent<engine::Slider>();
  if (text) progressText_ = text->GetComponent<engine::Text>();
  if (bar) bar->SetActive(false);
  if (text) text->SetActive(false);
  if (auto* s = slider_.get()) s->SetValue(0);
}

void TestFreeButton::OnPointerClick(engine::PointerEventData& e) {
  if (loading_) return;
  FeedbackButton::OnPointerClick(e);
}

void TestFreeButton::Clicked() {
  loading_ = true;
  StartRoutine(Load());
}

engine::Routine TestFreeButton::Load() {
  co_await engine::NextFrame();
  async_ = world().scenes().LoadSceneAsync(gameSceneIndex);
  // Activation is held back so that the loop below decides when the scene may come in.
  async_->allowSceneActivation = false;
  if (auto* bar = sslider.get()) bar->SetActive(true);
  if (auto* text = progressTextGo.get()) text->SetActive(true);
  while (!async_->isDone) {
    const float progress = async_->progress;
    if (auto* s = slider_.get()) s->SetValue(progress);
    if (auto* t = progressText_.get()) {
      t->text = engine::ShapeRtl(u"چند لحظه صبر...  % " + engine::DecimalText(static_cast<int>(progress * 100)));
    }
    // Later passes take this branch again until isDone, so a bar just set to the raw progress
    // still ends each pass at 1.
    if (progress >= kActivateAt) {
      if (auto* s = slider_.get()) s->SetValue(1);
      async_->allowSceneActivation = true;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace vajeh
