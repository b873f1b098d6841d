#pragma once
// Direct theme switches, which activate a theme without any lock test: a
// button for one theme, and the two-position day and night switch.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "framework/themes/ThemeManager.h"
#include "framework/ui/UIComponentBase.h"

namespace vajeh {

// Activates its theme when clicked; breathes while `isPulsing`.
class SettingThemeButton final : public UIComponentBase, public engine::IPointerClickHandler {
 public:
  int themeIndex = 0;
  bool isPulsing = false;
  std::string soundId = "btn-click";

  void OnEnable() override;
  void Update() override;
  void OnPointerClick(engine::PointerEventData& e) override;

 private:
  bool enabledOnce_ = false;
  bool moveRight_ = true;
  bool isup_ = true;
  float countDown_ = 0;
};

// One frame of breathing: the scale step (+/-0.006) for the phase, and the
// counter moved by the fixed step, turning the phase at +/-0.2.
float BreathStep(bool moveRight, bool& isup, float& countDown, float fixedStep);

// The switch's geometry. The handle rests at +half the slide area's width when
// on and -half when off; t (0 off .. 1 on) follows the handle in between.
float ToggleHandleX(bool on, float width);
float ToggleBlend(float handleX, float width);
// A point right of the centre (x > 0) means on.
bool ToggleOnAt(float x);

class ThemToggleSlider final : public UIComponentBase,
                               public engine::IPointerDownHandler,
                               public engine::IPointerUpHandler,
                               public engine::IInitializePotentialDragHandler,
                               public engine::IDragHandler {
 public:
  engine::Handle<engine::GameObject> slideArea;
  engine::Handle<engine::GameObject> handle;
  engine::Handle<engine::Graphic> onHandle, offHandle;
  std::vector<engine::Handle<engine::Graphic>> c1Graphics;  // three, blended in the first colours
  std::vector<engine::Handle<engine::Graphic>> c2Graphics;  // five, in the second colours
  engine::Color handleOnColor_c1, handleOffColor_c1, handleOnColor_c2, handleOffColor_c2;
  engine::Handle<engine::Graphic> onLabel, offLabel;
  float handleAnimSpeed = 0.2f;  // seconds of a move; 0 places the handle at once
  bool handleFollowsMouse = true;
  bool defaultIsOn = true;

  bool IsOn = false;
  engine::Signal<bool> OnValueChanged;

  void SetToggle(bool on, bool animate);
  // The same without telling the listener: for showing a state that is already so.
  void ShowToggle(bool on, bool animate);
  // Colours the parts for t (0 off .. 1 on).
  void Colour(float t);

  void OnEnable() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnInitializePotentialDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

 private:
  float Width() const;
  float PointX(const engine::PointerEventData& e) const;
  void MoveHandle(bool animate);
  void Follow(const engine::PointerEventData& e);
  void Decide(float x);

  bool enabledOnce_ = false;
};

// The settings' theme switch: on shows theme 0, off any other; turning it on
// activates theme 0 and turning it off theme 1. It shows the active theme
// whenever the theme changes, without telling itself.
class ThemeToggleBinding final : public engine::Component, public IThemeBehaviour {
 public:
  engine::Handle<ThemToggleSlider> toggle;

  void Start() override;
  void OnEnable() override;
  void NotifyThemeChanged() override;
  void OnDestroy() override;

 private:
  int connection_ = 0;
  bool registered_ = false;
};

}  // namespace vajeh
