#include "features/themes/ThemeSwitches.h"

#include <algorithm>

#include "engine/core/World.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh {

// ---------------------------------------------------------------------------
// SettingThemeButton
// ---------------------------------------------------------------------------
float BreathStep(bool moveRight, bool& isup, float& countDown, float fixedStep) {
  constexpr float kStep = 0.006f, kSwing = 0.2f;
  const float step = (moveRight == isup) ? kStep : -kStep;
  countDown += isup ? -fixedStep : fixedStep;
  if (countDown >= kSwing) {
    isup = true;
  } else if (countDown <= -kSwing) {
    isup = false;
  }
  return step;
}

void SettingThemeButton::OnEnable() {
  if (enabledOnce_ || !isPulsing) return;  // only a breathing button draws its phase
  enabledOnce_ = true;
  moveRight_ = world().random().Range(0, 10) < 6;
}

void SettingThemeButton::Update() {
  if (!isPulsing) return;
  if (!enabledOnce_) OnEnable();
  const float step = BreathStep(moveRight_, isup_, countDown_, static_cast<float>(world().time().fixedDeltaTime));
  RectT().localScale += engine::Vec2{step, step};
}

void SettingThemeButton::OnPointerClick(engine::PointerEventData&) {
  if (auto* sounds = SoundManager::Of(world())) sounds->Play(soundId);
  if (auto* keeper = ThemeManager::Of(world())) keeper->SetActiveTheme(themeIndex);
}

// ---------------------------------------------------------------------------
// ThemeToggleBinding
// ---------------------------------------------------------------------------
void ThemeToggleBinding::OnEnable() {
  auto* keeper = ThemeManager::Of(world());
  if (!keeper) return;
  if (!registered_) {
    registered_ = true;
    keeper->Register(*this);
  }
  NotifyThemeChanged();
}

void ThemeToggleBinding::Start() {
  ThemToggleSlider* slider = toggle.get();
  if (!slider) return;
  NotifyThemeChanged();
  engine::Handle<ThemeToggleBinding> self(this);
  connection_ = slider->OnValueChanged.Connect([self](bool on) {
    auto* binding = self.get();
    auto* keeper = binding ? ThemeManager::Of(binding->world()) : nullptr;
    if (!keeper) return;
    const int theme = on ? binding->OnTheme(*keeper) : binding->OffTheme();
    if (theme >= 0) keeper->SetActiveTheme(theme);
  });
}

int ThemeToggleBinding::OnTheme(const ThemeManager& keeper) const {
  return pair == Pair::DayNight ? 0 : keeper.HighContrastThemeIndex();
}

void ThemeToggleBinding::NotifyThemeChanged() {
  const auto* keeper = ThemeManager::Of(world());
  ThemToggleSlider* slider = toggle.get();
  if (!keeper || !slider) return;
  const bool on = keeper->ActiveThemeIndex() == OnTheme(*keeper);
  if (slider->IsOn != on) slider->ShowToggle(on, slider->isActiveAndEnabled());
}

void ThemeToggleBinding::OnDestroy() {
  if (ThemToggleSlider* slider = toggle.get()) slider->OnValueChanged.Disconnect(connection_);
}

}  // namespace vajeh
