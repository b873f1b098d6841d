// The SDL2_mixer output on SDL's dummy audio driver, which consumes sound in
// real time without a sound card. Skipped where no device opens at all.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "engine/sdl/audio/SdlMixer.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/TestClips.h"

namespace engine {
namespace {

using testing::MakeClip;

class SdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::SetStderrEnabled(false);
    mixer = OpenSdlMixer({.mixChannels = 4});
    Log::SetStderrEnabled(true);
    if (!mixer) GTEST_SKIP() << "no audio device opens here";
  }

  // Advances the mixer by real time until `done` holds; false after `limit` seconds.
  bool UpdateUntil(const std::function<bool()>& done, double limit = 3) {
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(limit)) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      const auto now = std::chrono::steady_clock::now();
      mixer->Update(std::chrono::duration<double>(now - last).count());
      last = now;
    }
    return true;
  }

  std::shared_ptr<AudioMixer> mixer;
};

TEST_F(SdlMixerTest, AShortClipPlaysAndIsSeenFinished) {
  EXPECT_EQ(mixer->outputName(), "sdl");
  auto source = mixer->Play(MakeClip(0.05));
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(UpdateUntil([&] { return source->isFinished(); }));
}

TEST_F(SdlMixerTest, AClipInAnotherFormatIsConvertedAndPlays) {
  auto source = mixer->Play(MakeClip(0.05, 22050, 1));
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(UpdateUntil([&] { return source->isFinished(); }));
}

TEST_F(SdlMixerTest, ALoopKeepsPlayingUntilStopped) {
  auto source = mixer->Play(MakeClip(0.02), {.loop = true});
  EXPECT_FALSE(UpdateUntil([&] { return source->isFinished(); }, 0.3));
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_TRUE(source->isFinished());
}

TEST_F(SdlMixerTest, ADelayedSourceStartsWhenItsDelayIsOver) {
  auto source = mixer->Play(MakeClip(1), {.delay = 0.2});
  mixer->Update(0.1);
  EXPECT_TRUE(source->isWaiting());
  mixer->Update(0.1);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(SdlMixerTest, MoreSoundsThanChannelsLeaveTheExtraOnesFinished) {
  Log::SetStderrEnabled(false);
  std::vector<std::unique_ptr<AudioSource>> sources;
  for (int i = 0; i < 6; ++i) sources.push_back(mixer->Play(MakeClip(1)));
  Log::SetStderrEnabled(true);
  int playing = 0;
  for (const auto& s : sources) playing += s->isPlaying() ? 1 : 0;
  EXPECT_EQ(playing, 4);
  sources.erase(sources.begin());  // frees a channel for the next play
  EXPECT_TRUE(mixer->Play(MakeClip(1))->isPlaying());
}

TEST_F(SdlMixerTest, OnlyOneDeviceOpensAtATime) {
  Log::SetStderrEnabled(false);
  EXPECT_EQ(OpenSdlMixer(), nullptr);
  Log::SetStderrEnabled(true);
}

TEST_F(SdlMixerTest, ASourceStoppedWhileItsChannelIsReusedLeavesTheOtherSoundAlone) {
  auto first = mixer->Play(MakeClip(0.03));
  ASSERT_TRUE(UpdateUntil([&] { return first->isFinished(); }));
  std::vector<std::unique_ptr<AudioSource>> others;
  for (int i = 0; i < 4; ++i) others.push_back(mixer->Play(MakeClip(1)));
  first.reset();
  mixer->Update(0.01);
  for (const auto& s : others) EXPECT_TRUE(s->isPlaying());
}

}  // namespace
}  // namespace engine
