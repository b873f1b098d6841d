#include "board/complete/PoetPopup.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/board/complete/CompleteFixture.h"
#include "framework/ui/PopupManager.h"

namespace vajeh {
namespace {

class PoetPopupTest : public testing::CompleteFixture {};

TEST_F(PoetPopupTest, CompletedLevelsShowTheirPoetAndEveryPoetShowsOnce) {
  Build({testing::Pack(10)});
  auto& popups = canvas->AddComponent<PopupManager>();
  engine::GameObject& o = world->CreateObject("poet_popup", canvas);
  o.SetActive(false);
  auto& popup = o.AddComponent<PoetPopup>();
  popups.popups.push_back({"poet", &popup});
  engine::GameObject& unlocked = world->CreateObject("poet_item", canvas);
  engine::GameObject& locked = world->CreateObject("poet_locked", canvas);
  unlocked.SetActive(false);
  locked.SetActive(false);
  popup.poetTemplate = &unlocked;
  popup.EmptypoetTemplate = &locked;
  popup.poetContainer = &world->CreateObject("poets", &o);
  for (const char* name : {"3", "7", "x", "12"}) popup.poet.Poets.push_back(levels::TextAsset::FromText(name, "poet"));
  gm().progress.CompletedLevels = {1, 2, 3, 12};

  engine::Log::SetStderrEnabled(false);
  popup.ShowPoets(0);
  popup.ShowPoets(0);
  engine::Log::SetStderrEnabled(true);
  EXPECT_EQ(popups.ShowingIds(), std::vector<std::string>({"poet"}));
  world->Step(1.0 / 60);
  std::vector<std::string> names;
  for (const auto& item : popup.poetContainer->children()) {
    if (!item->isDestroyed()) names.push_back(item->name());
  }
  EXPECT_EQ(names, std::vector<std::string>({"poet_item", "poet_locked", "poet_item"}))
      << "a name that is no level number is left out";
}

}  // namespace
}  // namespace vajeh
