#include "features/themes/UnlockThemePopup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/text/Shaping.h"
#include "features/themes/ThemeList.h"

namespace vajeh {

void UnlockThemePopup::OnShowing(const std::any& inData) {
  const auto* request = std::any_cast<UnlockThemeRequest>(&inData);
  if (!request) {
    engine::Log::Error("[UnlockThemePopup] shown without a theme to unlock");
    themeIndex_ = -1;
    return;
  }
  themeIndex_ = request->themeIndex;
  if (auto* image = picture.get()) image->sprite = request->listItemImage;
  if (auto* cost = costText.get()) cost->text = engine::PersianNumber(request->cost);
}

void UnlockThemePopup::BuyAnswer() { Hide(false, std::string(kBuyAnswer)); }

}  // namespace vajeh
