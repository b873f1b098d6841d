/*
 * Drives the word list through whole levels and checks what its cells hold, where they stand and
 * how they animate. Setup lays out the level's words and restores saved progress; NotifyWordFound
 * and ShowLetterAsHint then change the reported state at once, while fades and pulses follow over
 * the frames a test steps. Cells are indexed from the left, so in a Persian level index 0 holds a
 * word's last letter. Cells are pooled and reused, so nothing of one level may linger in the next.
 */
#include "board/wordlist/WordListHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "framework/ui/UIAnimation.h"
#include "levels/LevelSource.h"
#include "tests/board/wordlist/WordListFixture.h"
#include "tests/support/TestPaths.h"

namespace vajeh {
namespace {

using engine::GameObject;
using nlohmann::ordered_json;

class WordListHandlerTest : public testing::WordListFixture {
 protected:
  // The cells of a word as the canvas shows them: left edges and bottom edges.
  std::vector<engine::Rect> Bounds(WordListHandler& list, const std::u16string& word) {
    // Lays the canvas out first, so the bounds belong to the latest Setup without a frame being
    // stepped.
    world->layout().Rebuild(canvas);
    std::vector<engine::Rect> out;
    for (const LetterCell& cell : list.wordLetterCells.at(word))
      out.push_back(cell.placementTile->rect().WorldBounds());
    return out;
  }
  float FaceAlpha(WordLetterTile& cell) {
    // A face without a CanvasGroup of its own counts as fully opaque.
    auto* group = cell.bkgImage->gameObject().GetComponent<engine::CanvasGroup>();
    return group ? group->alpha : 1;
  }
  bool LetterVisible(WordLetterTile& cell) { return cell.letterText->gameObject().activeInHierarchy(); }
};

TEST_F(WordListHandlerTest, RestoreShowsFoundWordsAndHintedLettersAtOnce) {
  WordListHandler& list = MakeList();
  auto level = testing::Level(0, "سیب انار موزها");
  levels::LevelSaveData save;
  save.foundLevelWords.Insert(u"انار");
  // The saved number is the index of the last hinted cell, so 1 means that cells 0 and 1 are both
  // hints.
  save.letterHints[u"موزها"] = 1;
  list.Setup(level, save);
  ordered_json expected = ordered_json::parse(R"([
    {"word": "سیب", "cells": ["blank", "blank", "blank"]},
    {"word": "انار", "cells": ["found", "found", "found", "found"]},
    {"word": "موزها", "cells": ["hint", "hint", "blank", "blank", "blank"]}])");
  EXPECT_EQ(State(list), expected);
  WordLetterTile& hinted = Cell(list, u"موزها", 0);
  EXPECT_EQ(hinted.letterText->text, u"ا") << "the leftmost cell holds the last letter";
  EXPECT_TRUE(LetterVisible(hinted));
  EXPECT_TRUE(LetterVisible(Cell(list, u"انار", 2)));
  // No frame has been stepped since Setup, so restored cells must already be in their final form,
  // with no animation attached and at normal scale.
  for (const auto& word : list.words()) {
    for (size_t j = 0; j < word.size(); ++j) {
      GameObject& text = Cell(list, word, j).letterText->gameObject();
      EXPECT_EQ(text.GetComponent<UIAnimation>(), nullptr) << "restored without animation";
      EXPECT_EQ(text.rect().localScale, (engine::Vec2{1, 1}));
    }
  }
}

TEST_F(WordListHandlerTest, CellsReadFromTheRightExceptInEnglishLevels) {
  WordListHandler& list = MakeList();
  auto persian = testing::Level(0, "سیب");
  list.Setup(persian, {});
  // Setup fills in the letters even while the cells are blank, so the text can be read before it
  // is shown.
  EXPECT_EQ(Cell(list, u"سیب", 0).letterText->text, u"ب");
  EXPECT_EQ(Cell(list, u"سیب", 2).letterText->text, u"س");
  list.ShowLetterAsHint(u"سیب", 0);
  EXPECT_EQ(State(list)[0]["cells"], ordered_json::parse(R"(["hint", "blank", "blank"])"))
      << "the first letter hint shows the word's last letter";

  auto english = testing::Level(5, "CAT");
  list.Setup(english, {});
  EXPECT_EQ(Cell(list, u"CAT", 0).letterText->text, u"C");
  EXPECT_EQ(Cell(list, u"CAT", 2).letterText->text, u"T");
}

// GetLetterTiles follows the letters of the word, so for a Persian word it runs against the cell
// indexes: cell 2 comes first for سیب, cell 0 for CAT.
TEST_F(WordListHandlerTest, TheLetterTilesOfAWordComeInReadingOrder) {
  WordListHandler& list = MakeList();
  auto reading = [&list](const std::u16string& word) {
    std::u16string letters;
    for (const LetterTile* tile : list.GetLetterTiles(word)) letters += tile->letter();
    return letters;
  };
  for (auto [type, word] : {std::pair{0, "سیب"}, std::pair{5, "CAT"}}) {
    auto level = testing::Level(type, word);
    list.Setup(level, {});
    std::u16string text = engine::Utf8ToUtf16(word);
    EXPECT_EQ(reading(text), text) << "level type " << type;
  }
}

TEST_F(WordListHandlerTest, WordsFlowIntoCentredRowsFromTheTop) {
  WordListHandler& list = MakeList();
  // A table with one entry fixes the cell size at 100, so the sums below hold whatever the
  // template's table says.
  list.tileSizes = {{1, 100}};
  auto level = testing::Level(0, "آبان آذری بهمن اسفن کوهی");  // five words of four letters
  list.Setup(level, {});
  EXPECT_EQ(list.tileSize, 100);
  std::vector<GameObject*> rows;
  for (const auto& child : list.gameObject().children()) {
    if (child->activeSelf() && child->GetComponent<engine::HorizontalLayoutGroup>()) rows.push_back(child.get());
  }
  // Three words need 12 cells, 1200 units before any gap, so the five words break into rows of
  // two, two and one.
  ASSERT_EQ(rows.size(), 3u) << "two words of four cells of 100 fit in 1000, a third does not";
  EXPECT_EQ(rows[0]->childCount(), 9u) << "two words of four cells and the spacer between them";
  EXPECT_EQ(rows[2]->childCount(), 4u) << "no spacer opens a row";

  auto first = Bounds(list, u"آبان");
  auto second = Bounds(list, u"آذری");
  auto third = Bounds(list, u"بهمن");
  EXPECT_EQ(first[0].size(), (engine::Vec2{100, 100}));
  EXPECT_GT(first[0].y, third[0].y) << "rows stack from the top";
  EXPECT_FLOAT_EQ(first[0].y, second[0].y);
  float gap = list.spaceBetweenLetters;
  for (size_t j = 1; j < first.size(); ++j) EXPECT_FLOAT_EQ(first[j].x - first[j - 1].x, 100 + gap) << "cell and gap";
  // Measured from the right edge of the second word to the left edge of the first. The spacer is a
  // layout child of its own, so the row adds a letter gap on each side of it.
  EXPECT_FLOAT_EQ(first[0].x - second[3].xMax(), gap + list.spaceBetweenWords + gap)
      << "a Persian row reads from the right: the first word is rightmost, the spacer has the letter gap on both sides";
  // The row runs from the second word's cell 0 to the first word's cell 3, as the first word
  // stands on the right.
  float rowMiddle = (second[0].x + first[3].xMax()) / 2;
  EXPECT_NEAR(rowMiddle, list.RectT().WorldBounds().center().x, 0.01) << "rows are centred";

  auto english = testing::Level(5, "SUN MOON");
  list.Setup(english, {});
  EXPECT_LT(Bounds(list, u"SUN")[2].xMax(), Bounds(list, u"MOON")[0].x) << "an English row reads from the left";
}

TEST_F(WordListHandlerTest, ALevelWithoutWordsLeavesOneEmptyRow) {
  WordListHandler& list = MakeList();
  auto level = testing::Level(0, "");
  list.Setup(level, {});
  EXPECT_TRUE(list.wordLetterCells.empty());
  int rows = 0;
  for (const auto& child : list.gameObject().children()) {
    if (child->activeSelf() && child->GetComponent<engine::HorizontalLayoutGroup>()) {
      ++rows;
      EXPECT_EQ(child->childCount(), 0u);
    }
  }
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(State(list), ordered_json::array());
}

TEST_F(WordListHandlerTest, AFoundWordFillsFromTheLeftOneStartDelayApart) {
  WordListHandler& list = MakeList();
  auto level = testing::Level(0, "سیب انار");
  list.Setup(level, {});
  list.ShowLetterAsHint(u"انار", 0);
  Wait(1.0);
  list.NotifyWordFound(u"انار");
  // The reported state changes with the call, before any frame of the animation.
  EXPECT_EQ(State(list)[1]["cells"], ordered_json::parse(R"(["found", "found", "found", "found"])"));
  WordLetterTile& first = Cell(list, u"انار", 0);
  WordLetterTile& last = Cell(list, u"انار", 3);
  EXPECT_TRUE(LetterVisible(first)) << "a hinted letter stays in view";
  EXPECT_FALSE(LetterVisible(last)) << "the others appear when their face has faded in";
  EXPECT_EQ(FaceAlpha(last), 0);

  double delay = static_cast<double>(first.startDelay);
  // Cell i starts i delays after cell 0. At 1.5 delays and a frame, cells 0 and 1 are fading in,
  // and cell 3, due at 3 delays, has not begun.
  Wait(delay * 1.5 + 1.0 / 60);
  EXPECT_GT(FaceAlpha(first), 0);
  EXPECT_GT(FaceAlpha(Cell(list, u"انار", 1)), 0);
  EXPECT_EQ(FaceAlpha(last), 0) << "cell 3 starts 3 delays after cell 0";

  // With the wait above this makes 4.5 delays plus a fade, past the end of the last cell, which
  // needs 3 delays plus a fade.
  Wait(delay * 3 + static_cast<double>(first.fadeAnimDuration) + 0.1);
  for (size_t j = 0; j < 4; ++j) {
    WordLetterTile& cell = Cell(list, u"انار", j);
    EXPECT_EQ(FaceAlpha(cell), 1);
    EXPECT_TRUE(LetterVisible(cell));
    // This includes cell 0, whose hint colour has to give way to the colour of a found letter.
    EXPECT_EQ(cell.letterText->color, cell.letterColor);
  }
}

TEST_F(WordListHandlerTest, TheHintPulseFadesTheLetterInAndSwellsIt) {
  WordListHandler& list = MakeList();
  auto level = testing::Level(0, "انار");
  list.Setup(level, {});
  WordLetterTile& cell = Cell(list, u"انار", 1);
  list.ShowLetterAsHint(u"انار", 1);
  EXPECT_EQ(State(list)[0]["cells"], ordered_json::parse(R"(["blank", "hint", "blank", "blank"])"));
  GameObject& text = cell.letterText->gameObject();
  EXPECT_EQ(cell.letterText->color, cell.hintLetterColor);
  // One step is enough to attach the fade's CanvasGroup, and the letter must still be nearly
  // transparent then.
  Frames(1);
  ASSERT_NE(text.GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_LT(text.GetComponent<engine::CanvasGroup>()->alpha, 0.2f);
  // The scale peaks halfway through the pulse and is back at 1 by its end.
  Wait(cell.hintAnimDuration / 2.0f);
  EXPECT_NEAR(text.rect().localScale.x, cell.hintPulseScale, 0.05);
  EXPECT_NEAR(text.rect().localScale.y, cell.hintPulseScale, 0.05);
  Wait(cell.hintAnimDuration / 2.0f + 0.1f);
  EXPECT_EQ(text.rect().localScale, (engine::Vec2{1, 1}));
  EXPECT_EQ(text.GetComponent<engine::CanvasGroup>(), nullptr) << "the fade's group goes when it ends";
}

TEST_F(WordListHandlerTest, TheNextLevelReusesThePoolsAndDropsLeftoverAnimations) {
  WordListHandler& list = MakeList();
  auto first = testing::Level(0, "سیب انار موز");
  list.Setup(first, {});
  // Both levels have words of 3, 4 and 3 letters, so the 10 cells of the first suffice for the
  // second.
  size_t cells = list.letterTilePool->objects().size();
  size_t placements = list.tilePlacementPool->objects().size();
  list.NotifyWordFound(u"انار");
  list.ShowLetterAsHint(u"سیب", 0);
  // Two frames leave the animations in mid-course when the next Setup takes the cells back.
  Frames(2);

  auto second = testing::Level(0, "کوه دریا دشت");
  list.Setup(second, {});
  EXPECT_EQ(list.letterTilePool->objects().size(), cells) << "no cell made for a level of the same size";
  EXPECT_EQ(list.tilePlacementPool->objects().size(), placements);
  // An animation left from the first level would have time to show a letter or change its scale
  // here.
  Wait(2.0);
  for (const auto& entry : State(list)) {
    for (const auto& c : entry["cells"]) EXPECT_EQ(c, "blank") << entry["word"];
  }
  for (const auto& word : list.words()) {
    for (size_t j = 0; j < word.size(); ++j) {
      WordLetterTile& cell = Cell(list, word, j);
      EXPECT_EQ(cell.bkgImage->gameObject().GetComponent<UIAnimation>(), nullptr);
      EXPECT_EQ(cell.letterText->gameObject().rect().localScale, (engine::Vec2{1, 1}));
    }
  }
}

TEST_F(WordListHandlerTest, CallsForWordsOutsideTheLevelAreLoggedAndIgnored) {
  WordListHandler& list = MakeList();
  auto level = testing::Level(0, "سیب");
  list.Setup(level, {});
  int errors = 0;
  // The callback holds errors by reference, so it has to be unsubscribed before the test returns.
  int sub =
      engine::Log::Subscribe([&](engine::LogLevel l, std::string_view) { errors += l == engine::LogLevel::Error; });
  engine::Log::SetStderrEnabled(false);
  list.NotifyWordFound(u"کوه");
  // Valid indexes for three letters are 0 to 2, so 3 and -1 test both edges. The two calls with an
  // unknown word bring the errors to four.
  list.ShowLetterAsHint(u"سیب", 3);
  list.ShowLetterAsHint(u"سیب", -1);
  EXPECT_TRUE(list.GetLetterTiles(u"کوه").empty());
  engine::Log::SetStderrEnabled(true);
  engine::Log::Unsubscribe(sub);
  EXPECT_EQ(errors, 4);
  EXPECT_EQ(State(list)[0]["cells"], ordered_json::parse(R"(["blank", "blank", "blank"])"));
  EXPECT_EQ(list.GetLetterTiles(u"سیب").size(), 3u);
}

TEST_F(WordListHandlerTest, CellsTakeTheThemeColoursAndFollowAThemeChange) {
  ThemeManager& themes = testing::AddThemes(*world);
  WordListHandler& list = MakeList();
  auto level = testing::Level(0, "سیب");
  levels::LevelSaveData save;
  save.letterHints[u"سیب"] = 0;
  list.Setup(level, save);
  using testing::ThemeColor;
  WordLetterTile& hinted = Cell(list, u"سیب", 0);
  // A hinted cell has the background of a found one and differs in its letter colour.
  EXPECT_EQ(hinted.bkgImage->color, ThemeColor(*world, "cell_found_bkg"));
  EXPECT_EQ(hinted.tile2_c2->color, ThemeColor(*world, "cell_found_bkg_c2"));
  EXPECT_EQ(hinted.letterText->color, ThemeColor(*world, "cell_hint_letter"));
  themes.SetActiveTheme(1);
  // ThemeColor reads the newly active theme and no frame is stepped, so the cells must be
  // recoloured within SetActiveTheme.
  EXPECT_EQ(hinted.bkgImage->color, ThemeColor(*world, "cell_found_bkg"));
  EXPECT_EQ(hinted.letterText->color, ThemeColor(*world, "cell_hint_letter"));
  EXPECT_EQ(Cell(list, u"سیب", 1).letterColor, ThemeColor(*world, "cell_letter"));
}

// The builder's table keeps every level of the game's content, and any level
// of up to eight words of up to seven letters, inside the list's area. A row may
// pass the width by the letter gaps beside its spacers, which the row-break rule
// does not count.
TEST_F(WordListHandlerTest, EveryLevelOfTheContentFitsTheList) {
  levels::Diagnostics diagnostics;
  auto packs = levels::LoadPackSources(engine::testing::SourceDir() / "content", diagnostics);
  ASSERT_FALSE(packs.empty());
  std::vector<std::pair<std::string, std::vector<std::u16string>>> levelsToFit;
  for (const auto& pack : packs) {
    for (const auto& source : pack.levels) {
      levelsToFit.emplace_back(pack.fileName + ":" + std::to_string(source.line), source.words);
    }
  }
  // Keeps the test from passing on next to no levels if the content fails to load in full.
  ASSERT_GT(levelsToFit.size(), 100u);
  std::vector<std::u16string> longWords;
  for (char16_t i = 0; i < 8; ++i) {
    // Six fixed letters and one that differs keep the words distinct as keys of wordLetterCells.
    // The list grows by one each turn, so there is an entry for each count from 1 to 8.
    longWords.push_back(std::u16string(u"ابجدهو") + static_cast<char16_t>(u'ب' + i));
    levelsToFit.emplace_back(std::to_string(i + 1) + " words of seven letters", longWords);
  }

  WordListHandler& list = MakeList();
  engine::Rect area = list.RectT().WorldBounds();
  for (const auto& [name, words] : levelsToFit) {
    std::string joined;
    for (size_t i = 0; i < words.size(); ++i) joined += (i ? " " : "") + engine::Utf16ToUtf8(words[i]);
    // Every entry is laid out as type 0, since only the words are kept from the source.
    auto level = testing::Level(0, joined);
    list.Setup(level, {});
    world->layout().Rebuild(canvas);
    // Starts from an inverted box, left and right as well as top and bottom swapped, so that cells
    // can only widen it.
    float x0 = area.xMax(), x1 = area.x, y0 = area.yMax(), y1 = area.y;
    for (const auto& [word, cells] : list.wordLetterCells) {
      for (const LetterCell& cell : cells) {
        engine::Rect b = cell.placementTile->rect().WorldBounds();
        x0 = std::min(x0, b.x), x1 = std::max(x1, b.xMax()), y0 = std::min(y0, b.y), y1 = std::max(y1, b.yMax());
      }
    }
    // Each spacer adds two letter gaps, which a centred row shares between its sides. Taking all
    // words as one row gives the upper limit: for 8 words, 2 * 7 / 2 = 7 gaps to a side, plus half
    // a unit of tolerance.
    float slack = 2 * list.spaceBetweenLetters * static_cast<float>(words.size() - 1) / 2 + 0.5f;
    EXPECT_GE(x0, area.x - slack) << name;
    EXPECT_LE(x1, area.xMax() + slack) << name;
    EXPECT_GE(y0, area.y - 0.5f) << name;
    EXPECT_LE(y1, area.yMax() + 0.5f) << name;
  }
}

}  // namespace
}  // namespace vajeh
