#include "features/themes/ThemeScrollManager.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace vajeh {

std::optional<float> ScrollPositionFor(float itemX, float offset, float panelWidth) {
  if (!(panelWidth > 0)) return std::nullopt;
  return std::clamp((itemX - offset) / panelWidth, 0.0f, 1.0f);
}

void ThemeScrollManager::SetScroll(engine::GameObject& focusePoint) {
  engine::GameObject* item = focusePoint.parent();
  if (!item) return;
  activeItem_ = item;
  const engine::GameObject* panel = mainPanel.get();
  HorizontalScrollView* view = scrollView.get();
  if (!panel || !view) return;
  if (auto position = ScrollPositionFor(item->rect().localPosition().x, focusOffset, panel->rect().size().x)) {
    view->SetHorizontalNormalizedPosition(*position);
  }
}

void ThemeScrollManager::ScrollToActiveFocus() {
  engine::GameObject* panel = mainPanel.get();
  if (!panel) return;
  for (size_t i = 0; i < panel->childCount(); ++i) {
    engine::GameObject* item = panel->child(i);
    for (size_t j = 0; j < item->childCount(); ++j) {
      engine::GameObject* marker = item->child(j);
      if (marker->name() == "FocusePoint" && marker->activeSelf()) {
        SetScroll(*marker);
        return;
      }
    }
  }
}

}  // namespace vajeh

namespace vajeh {

void ThemeScrollManager::ReportState(nlohmann::ordered_json& state) const {
  const HorizontalScrollView* view = scrollView.get();
  const engine::GameObject* item = activeItem_.get();
  state["themeStrip"] = {{"position", view ? std::round(view->horizontalNormalizedPosition() * 1000) / 1000 : 0.0f},
                         {"activeItem", item ? item->name() : ""}};
}

}  // namespace vajeh
