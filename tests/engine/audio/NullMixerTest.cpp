/*
 * Drives a mixer by stepping the world it is attached to, so a source's waiting, playing and
 * finished states follow from summed frame times. The fixture attaches the mixer first, and the
 * tests then reach it through the world's services. Play hands back a source that the caller owns:
 * destroying it takes it out of the mixer, and it may itself outlive the world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/NullMixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/audio/TestClips.h"
#include "tests/support/TestPaths.h"

namespace engine {
namespace {

using testing::MakeClip;

class NullMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mixer = MakeNullMixer();
    AttachMixer(world, mixer);
  }
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  // Looks the mixer up in the world, so the tests use the attached service and not just the local
  // pointer.
  AudioMixer& Mixer() { return *world.services().Get<AudioMixer>(); }

  World world{WorldOptions::Seeded(1)};
  std::shared_ptr<AudioMixer> mixer;
};

TEST_F(NullMixerTest, IsTheWorldsAudioServiceAndPlaysForTheClipsLength) {
  ASSERT_EQ(&Mixer(), mixer.get());
  EXPECT_EQ(Mixer().outputName(), "null");
  auto source = Mixer().Play(MakeClip(0.5));
  EXPECT_TRUE(source->isPlaying());
  Frames(4);
  EXPECT_TRUE(source->isPlaying());
  // The fifth frame reaches the clip's 0.5 s.
  Frames(1);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isFinished());
  Frames(3);
  EXPECT_TRUE(source->isFinished());
}

TEST_F(NullMixerTest, WaitsOutItsDelayInGameTimeThenPlaysItsFullLength) {
  // Three frames use up the delay, and none of that time counts against the clip: it ends in the
  // sixth frame, 0.3 s after its start.
  auto source = Mixer().Play(MakeClip(0.25), {.delay = 0.3});
  EXPECT_TRUE(source->isWaiting());
  Frames(2);
  EXPECT_TRUE(source->isWaiting());
  EXPECT_FALSE(source->isPlaying());
  Frames(1);
  EXPECT_TRUE(source->isPlaying());
  Frames(2);  // 0.2 s of its 0.25 s
  EXPECT_TRUE(source->isPlaying());
  Frames(1);
  EXPECT_TRUE(source->isFinished());
}

TEST_F(NullMixerTest, TimeAfterTheDelayEndsWithinAFrameCountsAsPlayed) {
  auto source = Mixer().Play(MakeClip(0.2), {.delay = 0.05});
  Frames(1);  // 0.05 s waited, 0.05 s played
  EXPECT_TRUE(source->isPlaying());
  Frames(1);  // 0.15 s played
  EXPECT_TRUE(source->isPlaying());
  Frames(1);
  EXPECT_TRUE(source->isFinished());
}

TEST_F(NullMixerTest, StopEndsASourceWhetherPlayingOrStillWaiting) {
  auto playing = Mixer().Play(MakeClip(2));
  auto waiting = Mixer().Play(MakeClip(2), {.delay = 1});
  Frames(1);
  playing->Stop();
  waiting->Stop();
  EXPECT_TRUE(playing->isFinished());
  EXPECT_TRUE(waiting->isFinished());
  // At 2.1 s the waiting source would be in the middle of its clip, which would have run from 1 s
  // to 3 s, had the stop not held.
  Frames(20);
  EXPECT_FALSE(playing->isPlaying());
  EXPECT_FALSE(waiting->isPlaying());
}

TEST_F(NullMixerTest, ALoopNeverFinishesUntilStopped) {
  auto source = Mixer().Play(MakeClip(0.1), {.loop = true});
  // Each 0.137 s step is longer than the 0.1 s clip, so every frame passes the clip's end at least
  // once.
  Frames(100, 0.137);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->isFinished());
  source->Stop();
  EXPECT_TRUE(source->isFinished());
}

TEST_F(NullMixerTest, MissingOrEmptyClipsGiveSourcesThatAreAlreadyFinished) {
  std::vector<std::string> errors;
  // Errors still reach a subscriber while stderr is off. The two clips together must log exactly
  // one.
  const int sub = Log::Subscribe([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) errors.emplace_back(m);
  });
  Log::SetStderrEnabled(false);
  auto missing = Mixer().Play(nullptr, {.loop = true});
  auto empty = Mixer().Play(MakeClip(0), {.loop = true});
  Log::SetStderrEnabled(true);
  // The subscriber refers to the local `errors`, so it has to go before that vector does.
  Log::Unsubscribe(sub);
  EXPECT_TRUE(missing->isFinished());
  EXPECT_TRUE(empty->isFinished());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("[AudioMixer]"), std::string::npos);
}

TEST_F(NullMixerTest, VolumesAreKeptWithinZeroAndOne) {
  struct Case {
    float given;
    float kept;
  };
  // NaN ends up as silence. Both ways in are covered, the option given to Play and SetVolume.
  for (const Case c : {Case{0.4f, 0.4f}, Case{2, 1}, Case{-1, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    auto source = Mixer().Play(MakeClip(1), {.volume = c.given});
    EXPECT_EQ(source->volume(), c.kept) << c.given;
    source->SetVolume(c.given);
    EXPECT_EQ(source->volume(), c.kept) << c.given;
  }
}

TEST_F(NullMixerTest, ABadDelayStartsAtOnce) {
  // No frame has run when the state is read, so the delay must already be dropped when Play
  // returns.
  for (double delay : {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    auto source = Mixer().Play(MakeClip(1), {.delay = delay});
    EXPECT_TRUE(source->isPlaying()) << delay;
  }
}

TEST_F(NullMixerTest, DestroyedSourcesLeaveTheMixer) {
  auto kept = Mixer().Play(MakeClip(1));
  {
    // A loop does not finish by itself, so only its destruction can bring the count back to 1.
    auto dropped = Mixer().Play(MakeClip(1), {.loop = true});
    EXPECT_EQ(Mixer().sourceCount(), 2u);
  }
  EXPECT_EQ(Mixer().sourceCount(), 1u);
  Frames(3);
  EXPECT_TRUE(kept->isPlaying());
}

TEST_F(NullMixerTest, AnEncodedClipPlaysForTheLengthOfItsFileAndAnUnreadableOneForNoTime) {
  // The clip gets a file path and no samples, so its length has to come from the file.
  auto encoded = [](const std::filesystem::path& file) {
    auto clip = std::make_shared<AudioClip>();
    clip->encodedFile = file;
    return ClipPtr(clip);
  };
  const ClipPtr coin = encoded(testing::AssetsDir() / "sounds/coin.ogg");  // 0.25 s
  for (int play = 0; play < 2; ++play) {  // and again, as long, when played a second time
    // Two frames make 0.2 s, short of the coin's 0.25 s, and the third passes it.
    auto source = Mixer().Play(coin);
    Frames(2);
    EXPECT_TRUE(source->isPlaying());
    Frames(1);
    EXPECT_TRUE(source->isFinished());
  }
  Log::SetStderrEnabled(false);
  auto missing = Mixer().Play(encoded(testing::AssetsDir() / "sounds/no-such-sound.ogg"));
  Log::SetStderrEnabled(true);
  // One step comes before the check, so the source need not be finished straight from Play, as one
  // for a null clip is.
  Frames(1);
  EXPECT_TRUE(missing->isFinished());
}

TEST(NullMixerLifetime, ASourceMayOutliveTheWorldAndItsServices) {
  std::unique_ptr<AudioSource> source;
  {
    World world{WorldOptions::Seeded(1)};
    // The test keeps no pointer to the mixer, so the source has to manage without one after the
    // block ends.
    AttachMixer(world, MakeNullMixer());
    source = world.services().Get<AudioMixer>()->Play(MakeClip(1), {.loop = true});
  }
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_TRUE(source->isFinished());
}

}  // namespace
}  // namespace engine
