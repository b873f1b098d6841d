#pragma once
// The word list's rules as plain functions: the cell size for a level, the
// flow of words into rows and the letter each cell shows.

#include <string_view>
#include <vector>

#include "board/wordlist/TileSizeInfo.h"

namespace vajeh {

// Cell size used when the table is empty.
constexpr float kFallbackTileSize = 50;

// Sorts `tileSizes` by word count, in place, then picks the entry for
// `numWordsInLevel`: an exact match, else the nearer neighbour, a tie going to
// the entry with the larger count; below the first entry the first, above the
// last the last.
float PickTileSize(std::vector<TileSizeInfo>& tileSizes, int numWordsInLevel);

struct WordFlowSpacing {
  float betweenLetters = 2;
  float betweenWords = 15;
};

// The width a word counts with in the row-break test. Every word but the
// level's first counts the gap before it, also when it opens a new row.
float WordWidth(int length, float tileSize, WordFlowSpacing spacing, bool firstInLevel);

// The row each word goes into, from 0. A word starts a new row when the row's
// width so far plus its own would pass `listWidth`; the level's first word never
// does, and a word that opens a row stays there however wide it is.
std::vector<int> WordRows(const std::vector<int>& wordLengths, float tileSize, WordFlowSpacing spacing,
                          float listWidth);

// The letter of cell `cell` (counted from the left) of `word`: in reading order
// for left-to-right words (English levels), else from the last letter, so that a
// right-to-left word reads correctly in a row laid out from left to right.
char16_t CellLetter(std::u16string_view word, size_t cell, bool leftToRight);

}  // namespace vajeh
