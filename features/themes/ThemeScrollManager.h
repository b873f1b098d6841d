#pragma once
// The theme scroll list: scrolls its view to the marker of the selected item.

#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/StateReporter.h"
#include "features/themes/HorizontalScrollView.h"
#include "framework/SingletonComponent.h"

namespace vajeh {

// The normalised position that brings an item at `itemX` (its local x in the
// row) near the view's start: (itemX - offset) / the panel's width, held to
// 0..1; none while the panel has no width yet (before its first layout).
std::optional<float> ScrollPositionFor(float itemX, float offset, float panelWidth);

class ThemeScrollManager final : public SingletonComponent<ThemeScrollManager>, public engine::IStateReporter {
 public:
  engine::Handle<HorizontalScrollView> scrollView;
  engine::Handle<engine::GameObject> mainPanel;  // the row of items
  float focusOffset = 330;

  // The marker's item becomes the active item and the view scrolls to it.
  void SetScroll(engine::GameObject& focusePoint);
  // Scrolls to the item whose "FocusePoint" marker is showing.
  void ScrollToActiveFocus();
  engine::GameObject* activeItem() const { return activeItem_.get(); }
  // "themeStrip": the view's normalised position and the active item's name.
  void ReportState(nlohmann::ordered_json& state) const override;

 private:
  engine::Handle<engine::GameObject> activeItem_;
};

}  // namespace vajeh
