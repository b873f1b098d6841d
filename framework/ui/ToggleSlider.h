#pragma once
// The two-position slider of the settings: a handle that a press, a drag or a
// release moves to one end of its slide area (right of the centre is on), with
// an animation, a notification of each change, and parts whose colours and
// opacities follow the handle between the two ends.

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "framework/ui/UIComponentBase.h"

namespace vajeh {

// The switch's geometry. The handle rests at +half the slide area's width when
// on and -half when off; t (0 off .. 1 on) follows the handle in between.
float ToggleHandleX(bool on, float width);
float ToggleBlend(float handleX, float width);
// A point right of the centre (x > 0) means on.
bool ToggleOnAt(float x);

class ToggleSlider : public UIComponentBase,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IInitializePotentialDragHandler,
                     public engine::IDragHandler {
 public:
  engine::Handle<engine::GameObject> slideArea;
  engine::Handle<engine::GameObject> handle;
  engine::Handle<engine::Graphic> onHandle, offHandle;
  std::vector<engine::Handle<engine::Graphic>> c1Graphics;  // blended in the first colours
  std::vector<engine::Handle<engine::Graphic>> c2Graphics;  // in the second colours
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

}  // namespace vajeh
