#pragma once
// Builders of the board grid's objects: the letter tile template in the board
// art and the theme's tile colours, and the grid itself.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace vajeh {

class GridHandler;

// Edge of the tile template: the largest a board's tiles grow.
constexpr float kGridTileTemplateSize = 220;

// An inactive tile template under `parent`: the four face layers, the letter
// in the bold face over them, and a GridLetterTile with the game's animation
// settings and theme ids.
engine::GameObject& BuildGridLetterTileTemplate(engine::GameObject& parent);

// The grid ("grid", `size`, centred on `parent`) with its tile template; the
// whole rectangle takes presses. The game controller initialises it.
GridHandler& BuildGrid(engine::GameObject& parent, engine::Vec2 size);

}  // namespace vajeh
