/*
 * Builds pieces of UI in code: Element and Stretched create a child object in the parent's world,
 * and Art, Label and Paint add components to an object that exists already. The creating helpers
 * return references, so a caller can nest further parts or change settings.
 */
#include "board/wordlist/UiParts.h"

#include "engine/core/World.h"
#include "features/themes/ThemeBehaviour.h"

namespace vajeh::parts {

using engine::GameObject;

GameObject& Element(GameObject& parent, const char* name, engine::Vec2 position, engine::Vec2 size) {
  GameObject& o = parent.world().CreateObject(name, &parent);
  o.rect().anchoredPosition = position;
  o.rect().sizeDelta = size;
  return o;
}

GameObject& Stretched(GameObject& parent, const char* name) {
  GameObject& o = parent.world().CreateObject(name, &parent);
  o.rect().StretchToParent();
  return o;
}

engine::Image& Art(GameObject& o, const char* sprite, std::optional<engine::Border> border) {
  auto& image = o.AddComponent<engine::Image>();
  image.sprite = sprite;
  // Without a border the image keeps its default type.
  if (border) {
    image.type = engine::Image::Type::Sliced;
    image.border = *border;
  }
  return image;
}

engine::Text& Label(GameObject& o, std::u16string text, const char* font, float fontSize) {
  auto& label = o.AddComponent<engine::Text>();
  label.text = std::move(text);
  label.font = font;
  label.fontSize = fontSize;
  return label;
}

void Paint(engine::Graphic& graphic, const char* themeId, engine::Color fallback) {
  // The fallback comes before the theme component is added, so it cannot overwrite a colour found
  // when that component wakes.
  graphic.color = fallback;
  auto theme = std::make_unique<ThemeColorBehaviour>();
  theme->id = themeId;  // before it wakes and looks the colour up
  graphic.gameObject().AddComponent(std::move(theme));
}

engine::Color Hex(const char* hex) {
  engine::Color c;
  engine::Color::FromHex(hex, c);
  return c;
}

}  // namespace vajeh::parts
