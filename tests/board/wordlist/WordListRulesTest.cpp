/*
 * Checks the word list's layout arithmetic through plain function calls, with no world or objects
 * built. The expected numbers can be worked out by hand from the word lengths, cell sizes and gaps
 * given in each test. Together they cover tile size, row breaks, word width and reading direction.
 */
#include "board/wordlist/WordListRules.h"

#include <gtest/gtest.h>

namespace vajeh {
namespace {

TEST(WordListRulesTest, TileSizeComesFromTheNearestEntryATieGoingToTheLargerCount) {
  struct Case {
    int words;
    float size;
  } cases[] = {{4, 80}, {5, 80}, {6, 60}, {7, 60}, {3, 80}, {9, 60}, {8, 60}};
  for (const Case& c : cases) {
    std::vector<TileSizeInfo> table = {{8, 60}, {4, 80}};  // unsorted on purpose
    EXPECT_EQ(PickTileSize(table, c.words), c.size) << c.words << " words";
    EXPECT_EQ(table.front().numWordsInLevel, 4) << "the table is sorted in place";
  }
  std::vector<TileSizeInfo> empty;
  EXPECT_EQ(PickTileSize(empty, 4), 50);
}

TEST(WordListRulesTest, RowBreaks) {
  // Cells of 10 with no gap between letters: a word of n letters is 10n wide, plus 10 after the first.
  WordFlowSpacing spacing{0, 10};
  struct Case {
    const char* what;
    std::vector<int> lengths;
    std::vector<int> rows;
  } cases[] = {
      {"an exact fit stays in the row", {4, 5}, {0, 0}},
      {"one more letter breaks it", {4, 6}, {0, 1}},
      {"a first word wider than the list stays", {12, 2}, {0, 1}},
      {"a word that opens a row stays however wide", {2, 12, 3}, {0, 1, 2}},
      {"the gap counts for a word that opens a row", {10, 4, 5}, {0, 1, 2}},
      {"no words, no rows", {}, {}},
  };
  // In {10, 4, 5} the second word opens row 1 but still takes 10 + 40 = 50, so the third, at 60,
  // reaches 110 and breaks; without that gap it would fit at exactly 100.
  for (const Case& c : cases) {
    EXPECT_EQ(WordRows(c.lengths, 10, spacing, 100), c.rows) << c.what;
  }
}

TEST(WordListRulesTest, WordWidthCountsLetterGapsAndTheGapBeforeTheWord) {
  WordFlowSpacing spacing{2, 15};
  // Three cells of 80 and two letter gaps of 2 make 244; the word gap of 15 makes 259.
  EXPECT_EQ(WordWidth(3, 80, spacing, true), 244);
  EXPECT_EQ(WordWidth(3, 80, spacing, false), 259);
}

TEST(WordListRulesTest, CellsReadFromTheLeftOnlyForLeftToRightWords) {
  EXPECT_EQ(CellLetter(u"سیب", 0, false), u'ب');
  EXPECT_EQ(CellLetter(u"سیب", 2, false), u'س');
  EXPECT_EQ(CellLetter(u"CAT", 0, true), u'C');
  EXPECT_EQ(CellLetter(u"CAT", 3, true), u'\0') << "past the end";
}

}  // namespace
}  // namespace vajeh
