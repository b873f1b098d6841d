#pragma once
// The benchmarks' screen: a board of 60 letter tiles (four pictures and a letter
// each, as the game's tiles are made) and 40 texts of a word list, once as a
// world for the engine's renderer and once as plain quads for bare SDL calls.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class World;
}

namespace vajeh::bench {

constexpr int kTileRows = 10;
constexpr int kTileColumns = 6;
constexpr int kWordTexts = 40;

// One quad of the screen in canvas units (y up, lower-left corner), with what it shows.
struct SceneQuad {
  std::string sprite;   // asset path of a picture; empty for a text or a plain rectangle
  std::u16string text;  // a text's content
  std::string font;     // "regular" or "bold"
  float fontSize = 0;
  engine::Rect rect;
  engine::Color color;
};

std::vector<SceneQuad> BoardQuads();
// The same screen as objects: tiles are objects with picture and letter children.
void BuildBoardWorld(engine::World& world);

}  // namespace vajeh::bench
