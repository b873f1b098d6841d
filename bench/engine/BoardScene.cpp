/*
 * Lays out one fixed screen of 1080 x 1920 units in two forms: a flat list of quads and a tree of
 * world objects. Both take their positions, tile parts, letters and word texts from the same
 * helpers and constants, so a change to these reaches both sides of a comparison. Either way the
 * order is the background, then the tiles row by row from the bottom, then the words.
 */
#include "bench/engine/BoardScene.h"

#include "engine/core/World.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Graphic.h"

namespace vajeh::bench {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr float kTile = 150;
constexpr float kGap = 10;
constexpr Vec2 kBoardOrigin{70, 160};  // lower-left corner of the board

// Isolated presentation forms, which stand for finished glyph shapes, so a single letter is used
// without ShapeRtl. There are 28 for 60 tiles: the letters start over at row 4, column 4 (4 * 6 +
// 4 = 28).
const std::u16string kLetters =
    u"\uFE8D\uFE8F\uFE95\uFE99\uFE9D\uFEA1\uFEA5\uFEA9\uFEAB\uFEAD\uFEAF\uFEB1\uFEB5\uFEB9"
    u"\uFEBD\uFEC1\uFEC5\uFEC9\uFECD\uFED1\uFED5\uFED9\uFEDD\uFEE1\uFEE5\uFEED\uFEE9\uFEF1";

// The four pictures of a tile relative to its lower-left corner, as in the game's tile.
struct TilePart {
  const char* sprite;
  Rect rect;
  Color color;
};
const TilePart kTileParts[] = {
    {"art/demo_tile.svg", {0, 0, kTile, kTile}, {1, 1, 1, 1}},
    {"art/demo_panel.svg", {10, 10, kTile - 20, kTile - 20}, {1, 0.9f, 0.7f, 0.35f}},
    {"art/demo_disc.svg", {8, kTile - 38, 30, 30}, {1, 1, 1, 0.8f}},
    {"art/demo_disc.svg", {kTile - 38, 8, 30, 30}, {1, 1, 1, 0.8f}},
};

// Row 0 is the bottom one. Row 1, column 2 gives x = 70 + 2 * 160 = 390 and y = 160 + 160 = 320.
Vec2 TileCorner(int row, int col) {
  return {kBoardOrigin.x + static_cast<float>(col) * (kTile + kGap),
          kBoardOrigin.y + static_cast<float>(row) * (kTile + kGap)};
}

// The number makes each text different, so no two words can share a cached texture. The digits are
// ASCII, so widening them char by char is enough.
std::u16string WordText(int i) {
  std::string digits = std::to_string(i + 1);
  return engine::ShapeRtl(u"کلمه " + std::u16string(digits.begin(), digits.end()));
}

// Four words to a row, filled downwards from the top: word 5 is in column 1 of the second row, at
// x = 310, y = 1750.
Rect WordRect(int i) { return {60 + static_cast<float>(i % 4) * 250, 1790 - static_cast<float>(i / 4) * 40, 240, 40}; }

}  // namespace

// The list is in drawing order, back to front: a tile's pictures come before its letter, and the
// words come last because their lower rows overlap the board.
std::vector<SceneQuad> BoardQuads() {
  std::vector<SceneQuad> quads;
  quads.push_back({"", {}, "", 0, {0, 0, 1080, 1920}, {0.15f, 0.2f, 0.29f, 1}});
  for (int r = 0; r < kTileRows; ++r) {
    for (int c = 0; c < kTileColumns; ++c) {
      Vec2 corner = TileCorner(r, c);
      for (const TilePart& part : kTileParts) {
        quads.push_back({part.sprite,
                         {},
                         "",
                         0,
                         {corner.x + part.rect.x, corner.y + part.rect.y, part.rect.width, part.rect.height},
                         part.color});
      }
      std::u16string letter(1, kLetters[static_cast<size_t>(r * kTileColumns + c) % kLetters.size()]);
      quads.push_back({"", letter, "bold", 90, {corner.x, corner.y, kTile, kTile}, {0.36f, 0.16f, 0, 1}});
    }
  }
  for (int i = 0; i < kWordTexts; ++i) quads.push_back({"", WordText(i), "regular", 30, WordRect(i), {1, 1, 1, 1}});
  return quads;
}

void BuildBoardWorld(engine::World& world) {
  // With anchors and pivot at the lower-left corner, a rect is read as an offset from the parent's
  // corner. Parts and letters can therefore use tile coordinates here, where BoardQuads has to add
  // the tile's corner.
  auto place = [](engine::GameObject& o, Rect r) {
    o.rect().anchorMin = o.rect().anchorMax = {0, 0};
    o.rect().pivot = {0, 0};
    o.rect().anchoredPosition = r.min();
    o.rect().sizeDelta = r.size();
  };
  engine::GameObject& canvas = world.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.rect().StretchToParent();
  canvas.AddComponent<engine::Image>().color = {0.15f, 0.2f, 0.29f, 1};
  engine::GameObject& board = world.CreateObject("Board", &canvas);
  board.rect().StretchToParent();
  for (int r = 0; r < kTileRows; ++r) {
    for (int c = 0; c < kTileColumns; ++c) {
      engine::GameObject& tile = world.CreateObject("Tile", &board);
      Vec2 corner = TileCorner(r, c);
      place(tile, {corner.x, corner.y, kTile, kTile});
      for (const TilePart& part : kTileParts) {
        engine::GameObject& picture = world.CreateObject("Part", &tile);
        place(picture, part.rect);
        auto& image = picture.AddComponent<engine::Image>();
        image.sprite = part.sprite;
        image.color = part.color;
      }
      engine::GameObject& letter = world.CreateObject("Letter", &tile);
      place(letter, {0, 0, kTile, kTile});
      auto& text = letter.AddComponent<engine::Text>();
      text.text = std::u16string(1, kLetters[static_cast<size_t>(r * kTileColumns + c) % kLetters.size()]);
      text.font = "bold";
      text.fontSize = 90;
      text.color = {0.36f, 0.16f, 0, 1};
    }
  }
  engine::GameObject& list = world.CreateObject("Words", &canvas);
  list.rect().StretchToParent();
  for (int i = 0; i < kWordTexts; ++i) {
    engine::GameObject& word = world.CreateObject("Word", &list);
    place(word, WordRect(i));
    auto& text = word.AddComponent<engine::Text>();
    text.text = WordText(i);
    text.fontSize = 30;
  }
}

}  // namespace vajeh::bench
