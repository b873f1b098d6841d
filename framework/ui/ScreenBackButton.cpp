#include "framework/ui/ScreenBackButton.h"

#include "engine/ui/Button.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh {

void ScreenBackButton::Start() {
  CG().alpha = 0;
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.Connect([this] {
      if (auto* screens = ScreenManager::Of(world())) screens->Back();
      auto* popups = PopupManager::Of(world());
      if (popups && popups->isActiveAndEnabled()) popups->CloseActivePopup();
    });
  }
  if (auto* screens = ScreenManager::Of(world())) {
    switchConnection_ =
        screens->OnSwitchingScreens.Connect([this, screens](const std::string& from, const std::string& to) {
          if (to == screens->HomeScreenId()) {
            Fade(1, 0);
          } else if (from == screens->HomeScreenId()) {
            Fade(0, 1);
          }
        });
  }
}

void ScreenBackButton::Fade(float from, float to) {
  auto& fade = UIAnimation::Alpha(gameObject(), from, to, fadeDuration);
  fade.style = UIAnimation::Style::EaseOut;
  fade.startOnFirstFrame = true;
  fade.Play();
}

void ScreenBackButton::OnDestroy() {
  if (auto* screens = ScreenManager::Of(world())) screens->OnSwitchingScreens.Disconnect(switchConnection_);
}

}  // namespace vajeh
