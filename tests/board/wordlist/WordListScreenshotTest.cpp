// Pictures of the word list and the selected-word display as a player sees
// them, drawn with the game's art, fonts and day theme; the checks read a few
// pixels that tell the cell states apart.

#include <gtest/gtest.h>

#include "board/wordlist/SelectedWordHandler.h"
#include "engine/sdl/render/RenderServices.h"
#include "engine/sdl/render/Screenshot.h"
#include "tests/board/wordlist/ScreenshotSupport.h"
#include "tests/board/wordlist/WordListFixture.h"

namespace vajeh {
namespace {

using testing::At;
using testing::kShots;
using testing::Near;

// Sets up a rendered world before each test. The themes have to be added before the background is
// painted, because Paint looks its colour up in the world.
class WordListScreenshotTest : public testing::WordListFixture {
 protected:
  WordListScreenshotTest() : WordListFixture(testing::RenderOptions()) {
    engine::RegisterRenderServices(*world);
    themes = &testing::AddThemes(*world);
    auto& background = world->CreateObject("background", &canvas);
    background.rect().StretchToParent();
    Paint(background.AddComponent<engine::Image>(), "background");
  }
  // Copies the colour the theme holds at this moment, so a graphic painted here has to be painted
  // again after a theme change.
  void Paint(engine::Graphic& g, const char* id) { g.color = testing::ThemeColor(*world, id); }
  engine::Vec2 CellCentre(WordListHandler& list, const std::u16string& word, size_t j) {
    return list.wordLetterCells.at(word).at(j).placementTile->rect().WorldBounds().center();
  }

  ThemeManager* themes = nullptr;
};

TEST_F(WordListScreenshotTest, APlanetLevelWithTwoWordsFoundAndOneLetterHinted) {
  WordListHandler& list = BuildWordList(canvas);
  list.RectT().anchoredPosition = {0, -420};
  list.Initialize();
  SelectedWordHandler& display = BuildSelectedWordDisplay(canvas);
  display.gameObject().rect().anchoredPosition = {0, 120};
  display.Initialize();

  // The state reaches the list by two routes: one found word and one hint come from the save
  // during Setup, and another of each is applied afterwards to the live list.
  auto level = testing::Level(0, "زمین مریخ زهره زحل مشتری عطارد کیوان");
  levels::LevelSaveData save;
  save.foundLevelWords.Insert(u"زمین");
  save.letterHints[u"مشتری"] = 0;
  list.Setup(level, save);
  list.NotifyWordFound(u"زحل");
  list.ShowLetterAsHint(u"کیوان", 0);
  // Lets the fade of the word just found finish, since its cells are compared with the final
  // colour below.
  Wait(1.5);
  auto file = kShots / "word_list.png";
  // A false result means the picture was saved.
  ASSERT_FALSE(engine::SaveScreenshot(*world, file));

  engine::SurfacePtr shot = engine::RenderCanvas(*world);
  ASSERT_TRUE(shot);
  // The corner of a cell's face shows its ground colour; the letter sits in the middle.
  auto corner = [&](const std::u16string& word, size_t j) {
    // For a tile of 80 this is 24 left of the centre and 20 above it, clear of the letter.
    return CellCentre(list, word, j) + engine::Vec2{-list.tileSize * 0.3f, list.tileSize * 0.25f};
  };
  EXPECT_TRUE(Near(At(shot, corner(u"زمین", 1)), testing::ThemeColor(*world, "cell_found_bkg")));
  EXPECT_TRUE(Near(At(shot, corner(u"زحل", 2)), testing::ThemeColor(*world, "cell_found_bkg")))
      << "filled after its fade";
  EXPECT_FALSE(Near(At(shot, corner(u"مریخ", 0)), testing::ThemeColor(*world, "cell_found_bkg"))) << "blank";
  EXPECT_FALSE(Near(At(shot, corner(u"مشتری", 0)), testing::ThemeColor(*world, "cell_found_bkg")))
      << "a hint has no face";

  display.SetSelectedLetters(u"مریخ");
  Wait(0.1);
  ASSERT_FALSE(engine::SaveScreenshot(*world, kShots / "selected_word.png"));
  // The earlier surface was drawn before any letters were selected, so the pill needs a new one.
  shot = engine::RenderCanvas(*world);
  engine::Rect pill = display.container->gameObject().rect().WorldBounds();
  // Samples 30 units in from the pill's left edge at mid-height; the check relies on no letter
  // being drawn there.
  EXPECT_TRUE(Near(At(shot, {pill.x + 30, pill.center().y}), testing::ThemeColor(*world, "selected_word_bg")));
  EXPECT_GT(pill.width, 200) << "the pill grows with the letters";

  themes->SetActiveTheme(1);
  // The background keeps the day colour until it is painted again.
  Paint(*canvas.Find("background")->GetComponent<engine::Image>(), "background");
  Wait(0.1);
  ASSERT_FALSE(engine::SaveScreenshot(*world, kShots / "word_list_night.png"));
}

}  // namespace
}  // namespace vajeh
