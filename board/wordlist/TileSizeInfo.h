#pragma once
// One row of the word list's cell-size table: the cell edge to use for levels
// with this many words.

namespace vajeh {

struct TileSizeInfo {
  int numWordsInLevel = 0;
  int tileSizeToUse = 0;  // cell edge in UI units
};

}  // namespace vajeh
