#pragma once
// Small helpers for the board's template builders: elements, art, labels and
// theme colours.

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace vajeh::parts {

// A child of `parent` centred on its centre, at `position` with `size`.
engine::GameObject& Element(engine::GameObject& parent, const char* name, engine::Vec2 position, engine::Vec2 size);
// A child of `parent` that covers it.
engine::GameObject& Stretched(engine::GameObject& parent, const char* name);
// A picture from assets/art ("art/ui/panel.svg"), nine-sliced when `border` is given.
engine::Image& Art(engine::GameObject& o, const char* sprite, std::optional<engine::Border> border = std::nullopt);
engine::Text& Label(engine::GameObject& o, std::u16string text, const char* font, float fontSize);
// Paints the graphic with the active theme's colour of `themeId` whenever a
// theme manager runs; `fallback` stays otherwise.
void Paint(engine::Graphic& graphic, const char* themeId, engine::Color fallback = engine::Color::White());
engine::Color Hex(const char* hex);

}  // namespace vajeh::parts
