#pragma once
// One cell of the board grid: its place, its letter and the tile on it.

#include "engine/core/Handle.h"

namespace vajeh {

class GridLetterTile;

struct GridCell {
  int row = 0;
  int col = 0;
  char16_t letter = u'\0';  // U+0000: none
  bool isBlank = true;      // the cell has no tile
  engine::Handle<GridLetterTile> letterTile;
};

}  // namespace vajeh
