#include "framework/themes/ThemeBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace vajeh {

void ThemeBehaviour::OnEnable() {
  if (registered_) return;
  auto* keeper = ThemeManager::Of(world());
  if (!keeper || !keeper->themesEnabled) return;
  registered_ = true;
  keeper->Register(*this);
  SetTheme();
}

void ThemeBehaviour::SetTheme() {
  auto* keeper = ThemeManager::Of(world());
  if (!keeper) return;
  if (auto item = keeper->ItemOf(id, ItemType(), "[ThemeBehaviour]", gameObject().name())) SetTheme(*item);
}

void ThemeColorBehaviour::Awake() {
  graphic_ = GetComponent<engine::Graphic>();
  if (!graphic_) engine::Log::Error("[ThemeColorBehaviour] \"" + gameObject().name() + "\" has no graphic");
}

void ThemeColorBehaviour::SetTheme(const ThemeItem& themeItem) {
  if (graphic_) graphic_->color = themeItem.color;
}

void ThemeImageBehaviour::Awake() {
  image_ = GetComponent<engine::Image>();
  if (!image_) engine::Log::Error("[ThemeImageBehaviour] \"" + gameObject().name() + "\" has no image");
}

void ThemeImageBehaviour::SetTheme(const ThemeItem& themeItem) {
  if (image_) image_->sprite = themeItem.image;
}

void ThemeTemplateBehaviour::SetTheme(const ThemeItem& themeItem) {
  if (engine::GameObject* old = instantiatedObj_.get()) world().Destroy(old);
  instantiatedObj_.reset();
  if (themeItem.templateName.empty()) return;
  const auto* prefabs = world().services().Get<engine::Prefabs>();
  engine::GameObject* copy = prefabs ? prefabs->Build(themeItem.templateName, gameObject()) : nullptr;
  if (!copy) {
    engine::Log::Error("[ThemeTemplateBehaviour] no template named " + themeItem.templateName);
    return;
  }
  instantiatedObj_ = copy;
}

}  // namespace vajeh
