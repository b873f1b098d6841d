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
// ThemToggleSlider
// ---------------------------------------------------------------------------
float ToggleHandleX(bool on, float width) { return on ? width / 2 : -width / 2; }

float ToggleBlend(float handleX, float width) {
  if (!(width > 0)) return handleX > 0 ? 1.0f : 0.0f;
  return std::clamp((handleX + width / 2) / width, 0.0f, 1.0f);
}

bool ToggleOnAt(float x) { return x > 0; }

float ThemToggleSlider::Width() const {
  const engine::GameObject* area = slideArea.get();
  return area ? area->rect().size().x : 0;
}

void ThemToggleSlider::SetToggle(bool on, bool animate) {
  IsOn = on;
  OnValueChanged(on);
  MoveHandle(animate);
}

void ThemToggleSlider::ShowToggle(bool on, bool animate) {
  IsOn = on;
  MoveHandle(animate);
}

void ThemToggleSlider::MoveHandle(bool animate) {
  engine::GameObject* knob = handle.get();
  if (!knob) return;
  const float target = ToggleHandleX(IsOn, Width());
  if (animate && handleAnimSpeed > 0) {
    auto& move = UIAnimation::PositionX(*knob, target, handleAnimSpeed);
    move.style = UIAnimation::Style::EaseOut;
    move.Play();
  } else {
    if (auto* moving = UIAnimation::GetAnimation(*knob, UIAnimation::Type::PositionX)) moving->Stop();
    knob->rect().anchoredPosition.x = target;
    Colour(IsOn ? 1.0f : 0.0f);
  }
}

void ThemToggleSlider::Colour(float t) {
  auto paint = [](const engine::Handle<engine::Graphic>& g, engine::Color c) {
    if (auto* graphic = g.get()) graphic->color = c;
  };
  paint(onHandle, engine::Color::White().WithAlpha(t));
  paint(offHandle, engine::Color::White().WithAlpha(1 - t));
  for (const auto& g : c1Graphics) paint(g, engine::Color::Lerp(handleOffColor_c1, handleOnColor_c1, t));
  for (const auto& g : c2Graphics) paint(g, engine::Color::Lerp(handleOffColor_c2, handleOnColor_c2, t));
  if (auto* label = onLabel.get()) label->color.a = t;
  if (auto* label = offLabel.get()) label->color.a = 1 - t;
}

void ThemToggleSlider::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  SetToggle(defaultIsOn, false);
}

// While the handle moves, by animation or under the finger, the colours follow it.
void ThemToggleSlider::Update() {
  if (const engine::GameObject* knob = handle.get()) Colour(ToggleBlend(knob->rect().anchoredPosition.x, Width()));
}

float ThemToggleSlider::PointX(const engine::PointerEventData& e) const {
  const engine::GameObject* area = slideArea.get();
  engine::Vec2 local;
  if (!area || !area->rect().WorldToLocal(e.position, local)) return 0;
  return local.x - area->rect().rect().center().x;
}

void ThemToggleSlider::Follow(const engine::PointerEventData& e) {
  engine::GameObject* knob = handle.get();
  if (!knob) return;
  if (auto* moving = UIAnimation::GetAnimation(*knob, UIAnimation::Type::PositionX)) moving->Stop();
  const float half = Width() / 2;
  knob->rect().anchoredPosition.x = std::clamp(PointX(e), -half, half);
}

void ThemToggleSlider::Decide(float x) {
  const bool on = ToggleOnAt(x);
  if (on != IsOn) {
    SetToggle(on, true);
  } else {
    MoveHandle(true);  // a finger that let go on the same side: back to rest
  }
}

void ThemToggleSlider::OnPointerDown(engine::PointerEventData& e) {
  if (handleFollowsMouse) {
    Follow(e);
  } else {
    Decide(PointX(e));
  }
}

void ThemToggleSlider::OnInitializePotentialDrag(engine::PointerEventData& e) { e.useDragThreshold = false; }

void ThemToggleSlider::OnDrag(engine::PointerEventData& e) {
  if (handleFollowsMouse) {
    Follow(e);
  } else {
    Decide(PointX(e));
  }
}

void ThemToggleSlider::OnPointerUp(engine::PointerEventData& e) {
  if (e.cancelled) {
    MoveHandle(true);
    return;
  }
  if (handleFollowsMouse) Decide(PointX(e));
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
    if (keeper) keeper->SetActiveTheme(on ? 0 : 1);
  });
}

void ThemeToggleBinding::NotifyThemeChanged() {
  const auto* keeper = ThemeManager::Of(world());
  ThemToggleSlider* slider = toggle.get();
  if (!keeper || !slider) return;
  const bool on = keeper->ActiveThemeIndex() == 0;
  if (slider->IsOn != on) slider->ShowToggle(on, slider->isActiveAndEnabled());
}

void ThemeToggleBinding::OnDestroy() {
  if (ThemToggleSlider* slider = toggle.get()) slider->OnValueChanged.Disconnect(connection_);
}

}  // namespace vajeh
