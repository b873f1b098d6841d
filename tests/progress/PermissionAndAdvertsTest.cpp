// The game manager's notification-permission prompt and its interstitial gate.

#include <gtest/gtest.h>

#include "platform/Adverts.h"
#include "platform/Notifications.h"
#include "progress/AdPacing.h"
#include "tests/progress/GameManagerFixture.h"

namespace vajeh::testing {
namespace {

using platform::MemoryAdsManager;
using platform::MemoryNotificationPermission;

// The id PromptShowing() looks for. The popups are compared by this string alone, so a popup that
// goes by another id counts as not showing.
constexpr const char* kPopup = "notification_permission";

// Each world built here gets the permission object held by the fixture, so a test can set the
// player's answer before Build() and count the requests afterwards.
class PermissionPromptTest : public GameManagerFixture {
 protected:
  PermissionPromptTest() {
    // The pointer is read when this runs, not when it is made. A test may therefore put a new
    // object in `permission`, and the next world gets that one.
    services = [this](engine::World& w) { w.services().Set<platform::NotificationPermission>(permission); };
  }
  bool PromptShowing() {
    auto ids = ShowingPopups();
    return std::find(ids.begin(), ids.end(), kPopup) != ids.end();
  }
  int64_t PromptSetting() { return world->settings().GetInt(GameManager::kPermissionPromptKey); }

  std::shared_ptr<MemoryNotificationPermission> permission = std::make_shared<MemoryNotificationPermission>();
};

TEST_F(PermissionPromptTest, ThePopupIsOfferedOnlyAtTheFirstStartAndOnlyWithoutThePermission) {
  struct Case {
    const char* what;
    bool granted;
    const char* settings;  // settings.json before the start; empty for none
    bool popup;
    int64_t promptAfter;
  };
  // Without the permission, a missing setting and a 0 both bring the popup and leave -2. With the
  // permission there is no popup, but the -2 is noted all the same. A value other than 0 is left
  // as it stands, which is why 5 stays 5.
  const Case cases[] = {
      {"first start, permission missing", false, "", true, -2},
      {"first start, permission already granted", true, "", false, -2},
      {"prompt set to 0 counts as not yet considered", false, R"({"_DN": 0})", true, -2},
      {"prompt already considered", false, R"({"_DN": -2})", false, -2},
      {"any other value counts as considered", false, R"({"_DN": 5})", false, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world.reset();
    // A setting left by the case before would count as already considered, and the next case would
    // not be a first start.
    std::filesystem::remove(dir.path() / "settings.json");
    // Empty text writes no file at all, which is not the same as a file with nothing in it.
    if (*c.settings) dir.Write("settings.json", c.settings);
    permission->granted = c.granted;
    Build();
    EXPECT_EQ(PromptShowing(), c.popup);
    EXPECT_EQ(PromptSetting(), c.promptAfter);
    EXPECT_EQ(permission->requests, 0) << "showing the popup asks nothing by itself";
  }
}

TEST_F(PermissionPromptTest, TheNextStartDoesNotOfferItAgainWhetherOrNotThePlayerAllowed) {
  for (bool confirmed : {false, true}) {
    SCOPED_TRACE(confirmed ? "confirmed" : "closed without confirming");
    world.reset();
    std::filesystem::remove(dir.path() / "settings.json");
    permission->granted = false;
    Build();
    ASSERT_TRUE(PromptShowing());
    if (confirmed) {
      gm().AutorizedNotifa();
    } else {
      PopupManager::Of(*world)->CloseActivePopup();
    }
    world->Step(kStep);
    // The settings file is left in place this time, so the second start finds what the first one
    // noted.
    Build();
    EXPECT_FALSE(PromptShowing());
  }
}

TEST_F(PermissionPromptTest, ConfirmingHidesThePopupAndAsksAgainOnlyWhenTheFirstAnswerWasNo) {
  for (bool grantOnRequest : {true, false}) {
    SCOPED_TRACE(grantOnRequest ? "granted at once" : "still refused");
    world.reset();
    std::filesystem::remove(dir.path() / "settings.json");
    // A new object starts its count of requests afresh, so the totals below belong to one case. It
    // has to be in place before Build() registers it.
    permission = std::make_shared<MemoryNotificationPermission>();
    permission->grantOnRequest = grantOnRequest;
    Build();
    ASSERT_TRUE(PromptShowing());
    gm().AutorizedNotifa();
    EXPECT_FALSE(PromptShowing());
    // No frame passes between the call and this check, so both requests of a refused player are
    // made inside AutorizedNotifa() itself.
    EXPECT_EQ(permission->requests, grantOnRequest ? 1 : 2);
  }
}

TEST(AdPacingTest, TheGateOpensOnlyWhenNoLevelsAreLeftAndTheTimeHasCome) {
  struct Case {
    int levels;
    double nextAt, now;
    bool due;
  };
  // Given as levels left, time of the next advert, time now. The gate is open at the exact time
  // (1000 at 1000) and shut one before it. One level left shuts it however late it is, while -3
  // counts as none left.
  const Case cases[] = {
      {0, 1000, 1000, true}, {0, 1000, 999, false}, {1, 0, 5000, false}, {-3, 0, 5000, true}, {0, 0, 0, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(economy::InterstitialDue({c.levels, c.nextAt}, c.now), c.due)
        << c.levels << " " << c.nextAt << " " << c.now;
  }
  // A start takes one off a positive count; 0 stays 0, and a negative count such as -7 is brought
  // up to 0.
  for (auto [before, after] : {std::pair{3, 2}, {1, 0}, {0, 0}, {-7, 0}}) {
    EXPECT_EQ(economy::LevelsTillNextAdAfterStart(before), after) << before;
  }
  // The wait is given in seconds and the times are in milliseconds: 10,000 + 240 * 1000 = 250,000.
  economy::AdPacing next = economy::AfterInterstitial(10'000, 4, 240);
  EXPECT_EQ(next.levelsTillNextAd, 4);
  EXPECT_EQ(next.nextAdAtMillis, 250'000);
}

class InterstitialGateTest : public GameManagerFixture {
 protected:
  // The member initialisers below have run before this body does, so `manual` and `ads` already
  // exist here.
  InterstitialGateTest() {
    clock = manual;
    services = [this](engine::World& w) { w.services().Set<platform::AdsManager>(ads); };
  }
  // The 60 seconds and the 2 levels that the tests below count on come from here.
  GameConfig Config() override {
    GameConfig c = GameManagerFixture::Config();
    c.timeBetweenAds = 60;
    c.minLevelsTillNextAd = 2;
    return c;
  }

  std::shared_ptr<engine::ManualClock> manual =
      std::make_shared<engine::ManualClock>(*engine::ParseIso8601("2026-01-01T08:00:00Z"));
  std::shared_ptr<MemoryAdsManager> ads = std::make_shared<MemoryAdsManager>();
};

TEST_F(InterstitialGateTest, LevelStartsCountDownToNoneAndNeverBelow) {
  Build({3, 10, 7});  // three levels before the first advert
  // From 3, five starts give 2, 1, 0 and then 0 twice more.
  for (int expected : {2, 1, 0, 0, 0}) {
    gm().StartLevel(1, 0);
    EXPECT_EQ(gm().progress.NumLevelsTillNextAd, expected);
  }
  world.reset();
  Build({3, 10, 7}, R"({"game_manager":{"num_levels_till_next_ad":-40}})");
  gm().StartLevel(1, 0);
  EXPECT_EQ(gm().progress.NumLevelsTillNextAd, 0) << "a count gone negative in an older save";
}

TEST_F(InterstitialGateTest, WithNoAdvertAvailableTheGateAnswersNoAndChangesNothing) {
  Build();
  gm().progress.NumLevelsTillNextAd = 0;
  // An hour is well past the 60 seconds, so the missing advert is all that can make the answer no.
  manual->Advance(std::chrono::hours(1));
  double nextAt = gm().NextAdAt;
  bool finished = false;
  EXPECT_FALSE(gm().TryShowInterstitialAd([&] { finished = true; }));
  // One request shows that the gate was open and did ask the layer.
  EXPECT_EQ(ads->requests, 1);
  EXPECT_FALSE(finished);
  EXPECT_EQ(gm().NextAdAt, nextAt);
  EXPECT_EQ(gm().progress.NumLevelsTillNextAd, 0);

  // The same with the layer the game registers, which has no network behind it.
  world.reset();
  // This replaces the fixture's function, so it must come before Build(). `ads` is not in this
  // world, and its count says nothing about it.
  services = [](engine::World& w) {
    w.services().Set<platform::AdsManager>(std::make_shared<platform::NoNetworkAdsManager>());
  };
  Build();
  gm().progress.NumLevelsTillNextAd = 0;
  manual->Advance(std::chrono::hours(1));
  EXPECT_FALSE(gm().TryShowInterstitialAd([&] { finished = true; }));
  EXPECT_FALSE(finished);
}

TEST_F(InterstitialGateTest, AShownAdvertCoversTheScreenUntilItEndsAndStartsTheWaitAgain) {
  ads->hasAdvert = true;
  Build();
  auto& intercept = world->CreateObject("AdShowingIntercept", world->Find("Canvas"));
  intercept.SetActive(false);
  gm().adShowingIntercept = &intercept;

  gm().progress.NumLevelsTillNextAd = 1;
  EXPECT_FALSE(gm().TryShowInterstitialAd({})) << "a level still to go";
  gm().progress.NumLevelsTillNextAd = 0;
  // The clock has stood still since Build(), so this is 59 seconds into the wait that began with
  // the start.
  manual->Advance(std::chrono::seconds(59));
  EXPECT_FALSE(gm().TryShowInterstitialAd({})) << "59 of the 60 seconds";
  EXPECT_EQ(ads->requests, 0) << "the gate asks the layer only when it is open";

  manual->Advance(std::chrono::seconds(1));
  int finished = 0;
  ASSERT_TRUE(gm().TryShowInterstitialAd([&] { ++finished; }));
  EXPECT_TRUE(intercept.activeSelf());
  // The count and the wait begin again when the advert is shown, before it has finished.
  EXPECT_EQ(gm().progress.NumLevelsTillNextAd, 2);
  // The manual clock has not moved since the call, so the time read here is the one the wait was
  // counted from.
  EXPECT_EQ(gm().NextAdAt, static_cast<double>(manual->UtcNowMillis()) + 60'000);
  ads->Finish();
  EXPECT_FALSE(intercept.activeSelf());
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace vajeh::testing
