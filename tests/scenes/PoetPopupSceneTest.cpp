// The game scene as the game builds it, from the built content and art: the
// verse album "poet" is configured, holds every verse level of the content,
// opens over the game and closes again. Drawn headless to
// build/screenshots/poet_popup.png.

#include <gtest/gtest.h>

#include "board/complete/PoetPopup.h"
#include "engine/core/World.h"
#include "engine/sdl/render/RenderServices.h"
#include "engine/sdl/render/Screenshot.h"
#include "framework/ui/PopupManager.h"
#include "progress/GameManager.h"
#include "scenes/SceneSetup.h"
#include "tests/support/SaveTestSupport.h"
#include "tests/support/TestPaths.h"

namespace vajeh {
namespace {

using engine::GameObject;

TEST(PoetPopupScene, ThePoetPopupIsConfiguredOpensAndCloses) {
  // Declared before the world, so the folder is removed after the world has been destroyed.
  testing::TempDir data;
  engine::WorldOptions options = engine::WorldOptions::Seeded(1);
  options.paths.dataDir = data.path();
  options.paths.contentDir = engine::testing::BuildDir() / "content";
  options.paths.assetRoots = {engine::testing::AssetsDir(), engine::testing::SourceDir() / "assets"};
  engine::World world(options);
  engine::RegisterRenderServices(world);
  RegisterScenes(world, {});
  world.scenes().LoadSceneNow(0);
  // The game is left to reach its scene by itself. The limit of 600 frames, ten seconds of game
  // time, makes a start that gets stuck fail at the check below instead of running on for ever.
  for (int i = 0; i < 600 && world.scenes().activeSceneName() != kGameScene; ++i) world.Step(1.0 / 60);
  ASSERT_EQ(world.scenes().activeSceneName(), kGameScene);
  world.Step(1.0 / 60);

  PopupManager& popups = *PopupManager::Of(world);
  // The cast gives null both when there is no popup of this id and when it is of another type.
  auto* poets = dynamic_cast<PoetPopup*>(popups.GetPopupById("poet"));
  ASSERT_NE(poets, nullptr) << "\"poet\" is a poet popup";
  ASSERT_TRUE(poets->poetContainer && poets->poetTemplate && poets->EmptypoetTemplate);
  EXPECT_FALSE(poets->poetTemplate->activeSelf()) << "the templates themselves stay hidden";
  EXPECT_FALSE(poets->EmptypoetTemplate->activeSelf());

  // The first verse level, 12, completed; the album opens at it.
  GameManager& gm = *GameManager::Of(world);
  gm.progress.LastCompletedLevel = 12;
  poets->ShowPoets(12);
  // Half a second of frames for the popup to open and the list to scroll.
  for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
  EXPECT_EQ(popups.ShowingIds(), std::vector<std::string>{"poet"});
  size_t verseLevels = 0;
  for (auto& pack : gm.packInfos) {
    // The answer is a bool, which adds 1 for a verse level and 0 for any other.
    for (auto& level : pack.LevelDatas) verseLevels += levels::IsVerseLevel(level.LevelType());
  }
  size_t verses = 0;
  for (const PoetInfo& poet : poets->poets) verses += poet.Poets.size();
  EXPECT_EQ(verses, verseLevels) << "every verse level of the content is in the album";
  // One heading for each poet besides the verses: 3 poets with 10 verses between them would make
  // 13 items.
  ASSERT_EQ(poets->items().size(), verses + poets->poets.size()) << "a heading for each poet and each verse";
  for (size_t i = 1; i < poets->items().size(); ++i) {
    ASSERT_TRUE(poets->items()[i]);
    EXPECT_EQ(poets->items()[i]->parent(), poets->poetContainer.get());
    // World y grows upwards, so each item must lie lower than the one before it.
    EXPECT_GT(poets->items()[i - 1]->rect().WorldPosition().y, poets->items()[i]->rect().WorldPosition().y)
        << "listed from the top down";
  }
  EXPECT_GT(poets->poetContainer->rect().anchoredPosition.y, 0) << "scrolled to the verse of level 12";
  std::filesystem::path file = engine::testing::ScreenshotDir() / "poet_popup.png";
  // The folder may not exist yet in a new build.
  std::filesystem::create_directories(file.parent_path());
  auto error = engine::SaveScreenshot(world, file);
  EXPECT_FALSE(error) << *error;

  GameObject* close = world.Find("Canvas/poet/Panel/Close");
  ASSERT_NE(close, nullptr);
  // The press and the release are queued at the same point but handled in different frames, as a
  // real tap would be.
  world.events().Queue(engine::EventSystem::RawKind::Press, 0, close->rect().WorldPosition());
  world.Step(1.0 / 60);
  world.events().Queue(engine::EventSystem::RawKind::Release, 0, close->rect().WorldPosition());
  // The popup is hidden when its fade is over, not at the tap, so the checks wait half a second.
  for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
  EXPECT_TRUE(popups.ShowingIds().empty());
  EXPECT_FALSE(poets->gameObject().activeSelf()) << "hidden once it has faded";
  world.Shutdown();
}

}  // namespace
}  // namespace vajeh
