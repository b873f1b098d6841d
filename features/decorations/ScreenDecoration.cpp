#include "features/decorations/ScreenDecoration.h"

#include "engine/core/World.h"
#include "framework/ui/ScreenManager.h"

namespace vajeh::decorations {

void ScreenDecoration::LateUpdate() {
  auto* screens = ScreenManager::Of(world());
  const bool showing = !screens || screens->CurrentScreenId() == screenId;
  for (size_t i = 0; i < gameObject().childCount(); ++i) {
    if (engine::GameObject* child = gameObject().child(i); child->activeSelf() != showing) child->SetActive(showing);
  }
}

}  // namespace vajeh::decorations
