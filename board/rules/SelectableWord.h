#pragma once
// A level word that can be selected on the board now. The game controller
// builds the list; the grid reads it for tile hints.
//
// The word lies on a straight run that starts at (startRow, startCol), the
// run's lowest or leftmost cell, and goes up (isVertical) or to the right.
// Not reversed: the first letter is on the start cell. Reversed: the last one is.

#include <string>

#include "engine/core/Utf.h"

namespace vajeh {

struct SelectableWord {
  std::u16string word;
  int startRow = 0;
  int startCol = 0;
  bool isVertical = false;
  bool isReversed = false;

  bool operator==(const SelectableWord&) const = default;
};

// "{word} row:{startRow} col{startCol} isVert:{isVertical} isRev:{isReversed}", for logs.
inline std::string ToString(const SelectableWord& w) {
  auto flag = [](bool b) { return b ? std::string("true") : std::string("false"); };
  return engine::Utf16ToUtf8(w.word) + " row:" + std::to_string(w.startRow) + " col" + std::to_string(w.startCol) +
         " isVert:" + flag(w.isVertical) + " isRev:" + flag(w.isReversed);
}

}  // namespace vajeh
