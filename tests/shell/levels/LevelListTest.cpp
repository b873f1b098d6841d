#include "shell/levels/LevelListScreen.h"

#include <gtest/gtest.h>

#include "ads/InterstitialAds.h"
#include "engine/text/Shaping.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "levels/LevelTypes.h"
#include "shell/levels/LevelListItem.h"
#include "shell/levels/PackListItem.h"
#include "tests/progress/GameManagerFixture.h"

namespace vajeh {
namespace {

using engine::GameObject;

class CountingAds final : public InterstitialAds {
 public:
  bool TryShowInterstitialAd(std::function<void()>) override {
    ++asked;
    return false;
  }
  int asked = 0;
};

// The level list as the game scene lays it out, with plain parts.
class LevelListTest : public testing::GameManagerFixture {
 protected:
  void BuildList(std::vector<int> packs, int lastCompleted) {
    Build(std::move(packs));
    gm().progress.LastCompletedLevel = lastCompleted;
    world->services().Provide<InterstitialAds>(&ads);
    GameObject& o = world->CreateObject("LevelList", world->Find("Canvas"));
    o.SetActive(false);
    o.rect().StretchToParent();
    screen = &o.AddComponent<LevelListScreen>();
    GameObject& view = world->CreateObject("Packs", &o);
    view.rect().sizeDelta = {1000, 1000};
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    GameObject& content = Band(view, "Content", 0);
    scroll.content = &content;
    screen->packListScrollRect = &scroll;
    screen->packListContainer = &content;
    screen->packListItemTemplate = &PackTemplate(o);
    screen->levelListItemTemplate = &LevelTemplate(o);
    o.SetActive(true);
    screen->Show(false, true);
    world->Step(kStep);
  }
  static GameObject& Band(GameObject& parent, const char* name, float top) {
    GameObject& o = parent.world().CreateObject(name, &parent);
    o.rect().anchorMin = {0, 1};
    o.rect().anchorMax = {1, 1};
    o.rect().pivot = {0.5f, 1};
    o.rect().anchoredPosition = {0, -top};
    o.rect().sizeDelta = {0, 0};
    auto& stack = o.AddComponent<engine::VerticalLayoutGroup>();
    stack.childForceExpandHeight = false;
    o.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::ContentSizeFitter::Fit::PreferredSize;
    return o;
  }
  static PackListItem& PackTemplate(GameObject& screenObject) {
    GameObject& o = screenObject.world().CreateObject("PackTemplate", &screenObject);
    o.rect().sizeDelta = {1000, 200};
    o.SetActive(false);
    auto& item = o.AddComponent<PackListItem>();
    item.packButton = &o.AddComponent<engine::Button>();
    item.lockedIcon = &o.world().CreateObject("Lock", &o);
    item.completedIcon = &o.world().CreateObject("Done", &o);
    item.levelListContent = &Band(o, "Levels", 200);
    return item;
  }
  static LevelListItem& LevelTemplate(GameObject& screenObject) {
    GameObject& o = screenObject.world().CreateObject("LevelTemplate", &screenObject);
    o.rect().sizeDelta = {900, 100};
    o.SetActive(false);
    auto& item = o.AddComponent<LevelListItem>();
    item.itemButton = &o.AddComponent<engine::Button>();
    item.levelNumberText = &o.world().CreateObject("Number", &o).AddComponent<engine::Text>();
    item.levelHintText = &o.world().CreateObject("Hint", &o).AddComponent<engine::Text>();
    item.playIcon = &o.world().CreateObject("Play", &o);
    item.lockedIcon = &o.world().CreateObject("Lock", &o);
    return item;
  }
  PackListItem& Pack(int row) { return *dynamic_cast<PackListItem*>(screen->expandableListHandler->ItemOf(row)); }
  void Open(int row) {
    Pack(row).OnItemClicked();
    Wait(1);
  }

  CountingAds ads;
  LevelListScreen* screen = nullptr;
};

TEST_F(LevelListTest, APlayerWithTwelveLevelsDoneSeesTheSecondPackOpenUpToLevelThirteen) {
  BuildList({10, 10, 10}, 12);
  struct Row {
    bool locked, completed;
  };
  const Row rows[] = {{false, true}, {false, false}, {true, false}};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(Pack(r).lockedIcon->activeSelf(), rows[r].locked) << "pack " << r + 1;
    EXPECT_EQ(Pack(r).completedIcon->activeSelf(), rows[r].completed) << "pack " << r + 1;
  }
  Open(1);
  std::vector<bool> locked;
  for (const auto& active : Pack(1).activeLevelListItems) locked.push_back(active.item->lockedIcon->activeSelf());
  EXPECT_EQ(locked, (std::vector<bool>{false, false, false, true, true, true, true, true, true, true}));
  LevelListItem& fourteen = *Pack(1).activeLevelListItems[3].item;
  EXPECT_FALSE(fourteen.itemButton->interactable);
  EXPECT_FALSE(fourteen.levelHintText->gameObject().activeSelf());
  EXPECT_EQ(fourteen.levelNumberText->text, engine::ShapeRtl(u"14") + u" ﻪﻠﺣﺮﻣ");
  EXPECT_TRUE(Pack(1).activeLevelListItems[2].item->playIcon->activeSelf());
}

// A pooled level item that kept its first pack's subscription would start that
// pack's level record with the other pack: two starts, the first of the wrong pack.
TEST_F(LevelListTest, ALevelItemReusedInAnotherPackStartsOneLevelOfThatPack) {
  BuildList({10, 10, 10}, 25);
  Open(0);
  Open(0);  // closed again: its items go back to the pool
  Open(2);
  LevelListItem& first = *Pack(2).activeLevelListItems[0].item;
  first.OnClicked();
  EXPECT_EQ(controller.setUp, std::vector<int>{21});
  EXPECT_EQ(gm().ActivePackInfo, &gm().packInfos[2]);
  EXPECT_EQ(ads.asked, 1) << "an interstitial is asked for before a level from the list";
  EXPECT_EQ(screen->levelListItemPool->objects().size(), 30u) << "three visible packs of ten, made once";
}

TEST_F(LevelListTest, ShowingAfreshClosesEveryPackAndComingBackKeepsTheOpenOne) {
  BuildList({10, 10, 10}, 25);
  Open(1);
  screen->Show(true, true);
  EXPECT_EQ(screen->expandableListHandler->expandedItemIndex, 1);
  EXPECT_TRUE(Pack(1).IsExpanded);
  screen->Show(false, true);
  EXPECT_EQ(screen->expandableListHandler->expandedItemIndex, -1);
  EXPECT_FALSE(Pack(1).IsExpanded);
}

TEST_F(LevelListTest, ListsNoPacksWithoutFailing) {
  BuildList({}, 0);
  screen->Show(true, true);
  screen->Show(false, true);
  EXPECT_EQ(screen->expandableListHandler->RowCount(), 0);
}

}  // namespace
}  // namespace vajeh
