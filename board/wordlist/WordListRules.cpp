/*
 * Computes the word list's layout from plain numbers. The tile size picked for a level's word
 * count turns word lengths into widths, and WordRows wraps those widths into rows. It gets each
 * width from WordWidth, so the gap rule lives in one place.
 */
#include "board/wordlist/WordListRules.h"

#include <algorithm>

namespace vajeh {

float PickTileSize(std::vector<TileSizeInfo>& tileSizes, int numWordsInLevel) {
  if (tileSizes.empty()) return kFallbackTileSize;
  // The loop below needs ascending counts. Stability keeps entries with equal counts in table
  // order, so the first one listed wins an exact match.
  std::stable_sort(tileSizes.begin(), tileSizes.end(),
                   [](const TileSizeInfo& a, const TileSizeInfo& b) { return a.numWordsInLevel < b.numWordsInLevel; });
  for (size_t i = 0; i < tileSizes.size(); ++i) {
    const TileSizeInfo& entry = tileSizes[i];
    if (entry.numWordsInLevel == numWordsInLevel) return static_cast<float>(entry.tileSizeToUse);
    if (entry.numWordsInLevel < numWordsInLevel) continue;
    if (i == 0) return static_cast<float>(entry.tileSizeToUse);
    const TileSizeInfo& previous = tileSizes[i - 1];
    // With entries for 4 and 8 words, 5 takes the entry for 4 (1 < 3), while 6 takes the entry for
    // 8, because 2 < 2 is false.
    bool previousIsNearer = numWordsInLevel - previous.numWordsInLevel < entry.numWordsInLevel - numWordsInLevel;
    return static_cast<float>(previousIsNearer ? previous.tileSizeToUse : entry.tileSizeToUse);
  }
  return static_cast<float>(tileSizes.back().tileSizeToUse);
}

float WordWidth(int length, float tileSize, WordFlowSpacing spacing, bool firstInLevel) {
  float letters = static_cast<float>(length);
  float width = tileSize * letters + spacing.betweenLetters * (letters - 1);
  return firstInLevel ? width : width + spacing.betweenWords;
}

std::vector<int> WordRows(const std::vector<int>& wordLengths, float tileSize, WordFlowSpacing spacing,
                          float listWidth) {
  std::vector<int> rows;
  rows.reserve(wordLengths.size());
  int row = 0;
  float rowWidth = 0;
  for (size_t i = 0; i < wordLengths.size(); ++i) {
    float width = WordWidth(wordLengths[i], tileSize, spacing, i == 0);
    if (i > 0 && rowWidth + width > listWidth) {
      ++row;
      rowWidth = 0;
    }
    rows.push_back(row);
    rowWidth += width;
  }
  return rows;
}

char16_t CellLetter(std::u16string_view word, size_t cell, bool leftToRight) {
  if (cell >= word.size()) return u'\0';
  // Right to left, cell 0 of a three-letter word shows word[2].
  return leftToRight ? word[cell] : word[word.size() - 1 - cell];
}

}  // namespace vajeh
