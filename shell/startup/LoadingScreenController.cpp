#include "shell/startup/LoadingScreenController.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/ScreenManager.h"
#include "online/WorldTime.h"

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
  isloaded_ = false;
}

engine::Routine LoadingScreenController::LoadGame() {
  co_await engine::NextFrame();
  async_ = world().scenes().LoadSceneAsync(gameSceneIndex);
  async_->allowSceneActivation = false;
  while (!async_->isDone) {
    float progress = async_->progress;
    if (auto* s = slider.get()) s->SetValue(progress);
    int percent = static_cast<int>(progress * 100);
    if (auto* t = progressText.get()) {
      t->text = engine::ShapeRtl(u" صبر کنید. " + engine::DecimalText(percent) + u" %");
    }
    if (progress >= kActivateAt) {
      if (auto* s = slider.get()) s->SetValue(1);
      async_->allowSceneActivation = true;
      isloaded_ = true;
    }
    co_await engine::NextFrame();
  }
}

void LoadingScreenController::ReLoad() {
  if (auto* t = progressText.get()) t->text = u".ﺖﻧﺮﺘﻨﯾﺍ ﻪﺑ ﻝﺎﺼﺗﺍ ﻞﮑﺸﻣ";
  if (auto* time = WorldTimeAPI::Of(world())) time->StartGetRealTime();
  StartRoutine(LoadGame());
  if (auto* screens = ScreenManager::Of(world())) screens->Show("main");
  if (auto* popups = PopupManager::Of(world())) popups->CloseActivePopup();
}

void InTheNameOfTheGOD::FixedUpdate() {
  float step = static_cast<float>(world().time().fixedDeltaTime);
  rectTransform().anchoredPosition.y += rising_ ? amount : -amount;
  counter_ += rising_ ? -step : step;
  if (counter_ <= -CounterDown) rising_ = false;
  if (counter_ >= CounterDown) rising_ = true;
}

}  // namespace vajeh
