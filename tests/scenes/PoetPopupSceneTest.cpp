// The game scene as the game builds it, from the built content and art: the
// popup "poet" that PoetPopup shows is configured, opens over the game and
// closes again. Drawn headless to build/screenshots/poet_popup.png.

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
  testing::TempDir data;
  engine::WorldOptions options = engine::WorldOptions::Seeded(1);
  options.paths.dataDir = data.path();
  options.paths.contentDir = engine::testing::BuildDir() / "content";
  options.paths.assetRoots = {engine::testing::AssetsDir(), engine::testing::SourceDir() / "assets"};
  engine::World world(options);
  engine::RegisterRenderServices(world);
  RegisterScenes(world, {});
  world.scenes().LoadSceneNow(0);
  for (int i = 0; i < 600 && world.scenes().activeSceneName() != kGameScene; ++i) world.Step(1.0 / 60);
  ASSERT_EQ(world.scenes().activeSceneName(), kGameScene);
  world.Step(1.0 / 60);

  PopupManager& popups = *PopupManager::Of(world);
  auto* poets = dynamic_cast<PoetPopup*>(popups.GetPopupById("poet"));
  ASSERT_NE(poets, nullptr) << "\"poet\" is a poet popup";
  ASSERT_TRUE(poets->poetContainer && poets->poetTemplate && poets->EmptypoetTemplate);
  EXPECT_FALSE(poets->poetTemplate->activeSelf()) << "the templates themselves stay hidden";
  EXPECT_FALSE(poets->EmptypoetTemplate->activeSelf());

  // Two poets, one of a level the player has played.
  poets->poet.Poets = {levels::TextAsset::FromText("1", "poet"), levels::TextAsset::FromText("12", "poet")};
  GameManager::Of(world)->progress.CompletedLevels = {1};
  poets->ShowPoets(0);
  for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
  EXPECT_EQ(popups.ShowingIds(), std::vector<std::string>{"poet"});
  ASSERT_EQ(poets->items().size(), 2u);
  for (const auto& item : poets->items()) {
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->activeInHierarchy());
    EXPECT_EQ(item->parent(), poets->poetContainer.get());
  }
  EXPECT_GT(poets->items()[0]->rect().WorldPosition().y, poets->items()[1]->rect().WorldPosition().y)
      << "listed from the top down";
  std::filesystem::path file = engine::testing::ScreenshotDir() / "poet_popup.png";
  std::filesystem::create_directories(file.parent_path());
  auto error = engine::SaveScreenshot(world, file);
  EXPECT_FALSE(error) << *error;

  GameObject* close = world.Find("Canvas/poet/Panel/Close");
  ASSERT_NE(close, nullptr);
  world.events().Queue(engine::EventSystem::RawKind::Press, 0, close->rect().WorldPosition());
  world.Step(1.0 / 60);
  world.events().Queue(engine::EventSystem::RawKind::Release, 0, close->rect().WorldPosition());
  for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
  EXPECT_TRUE(popups.ShowingIds().empty());
  EXPECT_FALSE(poets->gameObject().activeSelf()) << "hidden once it has faded";
  world.Shutdown();
}

}  // namespace
}  // namespace vajeh
