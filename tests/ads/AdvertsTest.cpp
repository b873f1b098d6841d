// The timed interstitial: its timer as a rule, and the timing component with the
// heart keeper, the network's set-up and the analytics event of each attempt.

#include <gtest/gtest.h>

#include <cmath>

#include "ads/AdTimer.h"
#include "ads/InterVideoAds.h"
#include "ads/VideoAdss.h"
#include "ads/ZokAdivery.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/World.h"
#include "engine/headless/GameTimeClock.h"
#include "features/hearts/HeartManager.h"
#include "framework/ui/Popup.h"
#include "framework/ui/SoundManager.h"
#include "platform/Adverts.h"
#include "platform/Analytics.h"
#include "tests/support/ClipSupport.h"
#include "tests/support/LogLines.h"

namespace vajeh {
namespace {

TEST(AdTimerTest, AnAttemptIsDueAfterTheIntervalAndWaitsForARunningCountdown) {
  struct Case {
    const char* what;
    double heartLeftFrom, heartLeftTo;  // the countdown's seconds left over the run, falling linearly
    std::vector<int> attempts;          // seconds of game time at which attempts came
  };
  const Case cases[] = {
      {"full hearts", 0, 0, {}},
      {"a long countdown", 100000, 99000, {195, 390, 585, 780}},
      {"a countdown at six seconds is about to end", 6, 6, {}},
      {"a countdown just over six seconds", 6.5, 6.5, {195, 390, 585, 780}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ads::AdTimer timer;
    std::vector<int> attempts;
    for (int step = 1; step <= 4 * 800; ++step) {  // 800 s in quarter seconds
      double left = c.heartLeftFrom + (c.heartLeftTo - c.heartLeftFrom) * step / 3200.0;
      if (timer.Tick(0.25f, left)) attempts.push_back(step / 4);
    }
    EXPECT_EQ(attempts, c.attempts);
  }

  // Due while the hearts were full: the first frame with a countdown attempts at once.
  ads::AdTimer timer;
  for (int i = 0; i < 1000; ++i) EXPECT_FALSE(timer.Tick(0.25f, 0));
  EXPECT_TRUE(timer.Tick(0.25f, 590));
  EXPECT_EQ(timer.timer(), ads::AdTimer::kDefaultInterval);
}

// The game's managers as the timed interstitial meets them, on a device clock
// that moves with game time.
class TimedInterstitialTest : public ::testing::Test {
 protected:
  TimedInterstitialTest() {
    engine::WorldOptions options = engine::WorldOptions::Seeded(1);
    auto clock = std::make_shared<engine::ManualClock>(*engine::ParseIso8601("2026-01-01T08:00:00Z"));
    options.clock = clock;
    world = std::make_unique<engine::World>(options);
    engine::AdvanceClockWithGameTime(*world, clock);
    world->services().Set<platform::Analytics>(analytics);
    world->services().Set<platform::AdNetwork>(network);
    engine::GameObject& managers = world->CreateObject("Managers");
    managers.SetActive(false);
    hearts = &managers.AddComponent<HeartManager>();
    video = &managers.AddComponent<VideoAdss>();
    video->applicationId = "8d4f0c62-5f37-4e0b-9a51-3c2d7b9e1f04";
    video->intersitialPlacement = "c1a7e3d9-2b64-4f85-8e0a-6d9c4b3f2a17";
    managers.AddComponent<ZokAdivery>();
    managers.SetActive(true);
  }
  // Game time in quarter seconds; the attempts, at the game time (whole seconds) each came.
  std::vector<int> Play(double seconds) {
    std::vector<int> at;
    for (long i = std::lround(seconds * 4); i > 0; --i) {
      size_t before = AdEvents().size();
      world->Step(0.25);
      if (AdEvents().size() > before) at.push_back(static_cast<int>(std::lround(world->time().time)));
    }
    return at;
  }
  std::vector<std::string> AdEvents() const {
    std::vector<std::string> out;
    for (const auto& e : analytics->events) {
      if (e.type == "ad") out.push_back(e.name);
    }
    return out;
  }

  std::shared_ptr<platform::MemoryAnalytics> analytics = std::make_shared<platform::MemoryAnalytics>();
  std::shared_ptr<platform::MemoryAdNetwork> network = std::make_shared<platform::MemoryAdNetwork>();
  std::unique_ptr<engine::World> world;
  HeartManager* hearts = nullptr;
  VideoAdss* video = nullptr;
};

TEST_F(TimedInterstitialTest, TheNetworkIsSetUpOnceAndItsErrorsAreLogged) {
  world->Step(0.25);
  EXPECT_EQ(network->calls, (std::vector<std::string>{"configure 8d4f0c62-5f37-4e0b-9a51-3c2d7b9e1f04",
                                                      "prepare c1a7e3d9-2b64-4f85-8e0a-6d9c4b3f2a17"}));
  ASSERT_EQ(network->listeners.size(), 1u);
  testing::LogLines log;
  network->listeners[0].onError("c1a7e3d9", "no fill");
  network->listeners[0].onInterstitialLoaded("c1a7e3d9");
  EXPECT_EQ(log.lines(), std::vector<std::string>{"placement: c1a7e3d9 error: no fill"});
  video->gameObject().SetActive(false);
  video->gameObject().SetActive(true);
  EXPECT_EQ(network->calls.size(), 2u) << "prepared once a run";
}

TEST_F(TimedInterstitialTest, FullHeartsNeverBringAnAttemptHoweverLongThePlay) {
  EXPECT_TRUE(Play(2 * 3600).empty());
  EXPECT_EQ(network->calls.size(), 2u);
}

TEST_F(TimedInterstitialTest, WithAHeartRefillingAttemptsComeEvery195SecondsUntilTheHeartsAreFull) {
  hearts->DecreaseHeartAmountBy1();  // ten minutes until it is back
  network->loaded = true;
  EXPECT_EQ(Play(1000), (std::vector<int>{195, 390, 585}));
  EXPECT_EQ(hearts->GetheartAmount(), hearts->GetMaxHeartNumber());
  std::vector<std::string> shows(3, "show:interstitial:adivery:4video");
  EXPECT_EQ(AdEvents(), shows);
  EXPECT_EQ(std::count(network->calls.begin(), network->calls.end(), "show c1a7e3d9-2b64-4f85-8e0a-6d9c4b3f2a17"), 3);
}

TEST_F(TimedInterstitialTest, DueWhileTheHeartsWereFullItComesOnTheFirstFrameAfterAHeartIsSpent) {
  testing::LogLines log;
  EXPECT_TRUE(Play(300).empty());
  hearts->DecreaseHeartAmountBy1();
  EXPECT_EQ(Play(0.25), std::vector<int>{300});
  EXPECT_EQ(log.Count("Task executed at: 300"), 1u);
  EXPECT_EQ(Play(194.75), std::vector<int>{}) << "then a full interval again";
  EXPECT_EQ(Play(0.25), std::vector<int>{495});
}

TEST_F(TimedInterstitialTest, AnAttemptWithNoAdvertLoadedIsCountedAsAFailureAndStillRestartsTheWait) {
  hearts->DecreaseHeartAmountBy1();
  testing::LogLines log;
  EXPECT_EQ(Play(400), (std::vector<int>{195, 390}));
  EXPECT_EQ(AdEvents(), (std::vector<std::string>(2, "failed:interstitial:adivery:4video")));
  EXPECT_EQ(
      std::count_if(network->calls.begin(), network->calls.end(), [](const auto& c) { return c.starts_with("show"); }),
      0);
  EXPECT_EQ(log.Count("Video"), 2u);
}

TEST(InterVideoAdsTest, TheVideoStopsTheMusicAndAtItsEndTheMusicComesBackAndThePopupCloses) {
  engine::World world(engine::WorldOptions::Seeded(1));
  world.services().Set<ClipLibrary>(std::make_shared<testing::SilentClips>(100));
  engine::AttachMixer(world, engine::MakeNullMixer());
  engine::GameObject& audioObject = world.CreateObject("Audio");
  audioObject.SetActive(false);
  auto& audio = audioObject.AddComponent<SoundManager>();
  audio.sounds = {{"bkg-music", "menu", nullptr, SoundInfo::Type::Music, true, 1}};
  audioObject.SetActive(true);
  world.Step(0.1);
  ASSERT_EQ(audio.PlayingIds(), std::vector<std::string>{"bkg-music"});

  engine::GameObject& popupObject = world.CreateObject("VideoPopup");
  auto& popup = popupObject.AddComponent<Popup>();
  auto& player = popupObject.AddComponent<InterVideoAds>();
  engine::GameObject& videoTemplate = world.CreateObject("Video");
  videoTemplate.AddComponent<VideoPlayback>().duration = 2;
  videoTemplate.SetActive(false);
  player.videoTemplate = &videoTemplate;
  popup.Show();

  player.Play();
  world.Step(0.1);
  ASSERT_EQ(popupObject.childCount(), 1u);
  EXPECT_TRUE(audio.PlayingIds().empty());
  for (int i = 0; i < 15; ++i) world.Step(0.1);
  EXPECT_EQ(popupObject.childCount(), 1u) << "still playing";
  for (int i = 0; i < 10; ++i) world.Step(0.1);
  EXPECT_EQ(popupObject.childCount(), 0u);
  EXPECT_EQ(audio.PlayingIds(), std::vector<std::string>{"bkg-music"});
  EXPECT_FALSE(popup.isShowing());
  EXPECT_TRUE(videoTemplate.GetComponent<VideoPlayback>() &&
              !videoTemplate.GetComponent<VideoPlayback>()->reachedEnd());
}

}  // namespace
}  // namespace vajeh
