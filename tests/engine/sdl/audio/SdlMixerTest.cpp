// The SDL2_mixer output on SDL's dummy audio driver, which consumes sound in
// real time without a sound card. Skipped where no device opens at all.
// The device opens on its own thread; the tests wait for it first, as the game never does.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/audio/SdlMixer.h"
#include "tests/engine/audio/TestClips.h"
#include "tests/support/TestPaths.h"

namespace engine {
namespace {

using testing::MakeClip;

// A clip of one of the game's built sound files (or of any file).
ClipPtr EncodedClip(const std::filesystem::path& file) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = file.filename().string();
  // Only the path is set, no samples, so the mixer has to decode the file before it can play.
  clip->encodedFile = file;
  return clip;
}

// Gives each test a mixer with four channels whose device is already open. Logging to stderr is
// off only while the device opens.
class SdlMixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Log::SetStderrEnabled(false);
    mixer = OpenSdlMixer({.mixChannels = 4});
    const bool open = mixer && AwaitSdlAudioDevice(std::chrono::seconds(10));
    // Comes before the skip, which returns from SetUp and would otherwise leave logging off for
    // later tests.
    Log::SetStderrEnabled(true);
    if (!open) GTEST_SKIP() << "no audio device opens here";
  }

  // Advances the mixer by real time until `done` holds; false after `limit` seconds.
  bool UpdateUntil(const std::function<bool()>& done, double limit = 3) {
    const auto start = std::chrono::steady_clock::now();
    auto last = start;
    // The condition is asked before the time limit, so one that came true during the last update
    // still counts.
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(limit)) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      // The sleep may last longer than 5 ms, so the mixer is given the time that really passed.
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
  // The expected result is the timeout: 0.3 seconds is about fifteen rounds of a 0.02 second clip.
  EXPECT_FALSE(UpdateUntil([&] { return source->isFinished(); }, 0.3));
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  // Stopping takes effect at once, without another Update.
  EXPECT_TRUE(source->isFinished());
}

TEST_F(SdlMixerTest, ADelayedSourceStartsWhenItsDelayIsOver) {
  auto source = mixer->Play(MakeClip(1), {.delay = 0.2});
  // The delay is counted in the time passed to Update, not by the clock, so the test need not
  // sleep. It is over when the sum reaches 0.2 exactly.
  mixer->Update(0.1);
  EXPECT_TRUE(source->isWaiting());
  mixer->Update(0.1);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(SdlMixerTest, MoreSoundsThanChannelsLeaveTheExtraOnesFinished) {
  Log::SetStderrEnabled(false);
  std::vector<std::unique_ptr<AudioSource>> sources;
  // Six sounds ask for four channels, so two of them get none.
  for (int i = 0; i < 6; ++i) sources.push_back(mixer->Play(MakeClip(1)));
  Log::SetStderrEnabled(true);
  int playing = 0;
  for (const auto& s : sources) playing += s->isPlaying() ? 1 : 0;
  EXPECT_EQ(playing, 4);
  // The first source holds one of the four channels, and destroying a source gives its channel
  // back.
  sources.erase(sources.begin());  // frees a channel for the next play
  EXPECT_TRUE(mixer->Play(MakeClip(1))->isPlaying());
}

TEST_F(SdlMixerTest, OnlyOneDeviceOpensAtATime) {
  Log::SetStderrEnabled(false);
  // The fixture's mixer still exists, so a second one is refused with null.
  EXPECT_EQ(OpenSdlMixer(), nullptr);
  Log::SetStderrEnabled(true);
}

TEST_F(SdlMixerTest, ASourceStoppedWhileItsChannelIsReusedLeavesTheOtherSoundAlone) {
  auto first = mixer->Play(MakeClip(0.03));
  ASSERT_TRUE(UpdateUntil([&] { return first->isFinished(); }));
  std::vector<std::unique_ptr<AudioSource>> others;
  // Four long sounds fill all four channels, so one of them must sit on the channel that the first
  // source used.
  for (int i = 0; i < 4; ++i) others.push_back(mixer->Play(MakeClip(1)));
  // Destroying the old source must not halt that channel, which now belongs to another sound.
  first.reset();
  mixer->Update(0.01);
  for (const auto& s : others) EXPECT_TRUE(s->isPlaying());
}

TEST_F(SdlMixerTest, AnEncodedClipIsDecodedBesideTheFramesAndPlaysToItsEnd) {
  const ClipPtr click = EncodedClip(testing::AssetsDir() / "sounds/btn-click.ogg");
  mixer->Preload(click);
  auto first = mixer->Play(click);
  // A source still waiting for its decoding must not count as finished, or its owner could drop it
  // before it is heard.
  EXPECT_FALSE(first->isFinished());
  EXPECT_TRUE(UpdateUntil([&] { return first->isFinished(); }));
  auto again = mixer->Play(click);  // decoded once: starts at once
  EXPECT_TRUE(again->isPlaying());
  EXPECT_TRUE(UpdateUntil([&] { return again->isFinished(); }));
}

TEST_F(SdlMixerTest, AMusicLoopWaitsForItsDecodingAndKeepsPlaying) {
  auto music = mixer->Play(EncodedClip(testing::AssetsDir() / "sounds/theme0/menu.ogg"), {.loop = true});
  EXPECT_FALSE(UpdateUntil([&] { return music->isFinished(); }, 0.5));
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SdlMixerTest, AFileThatCannotBeDecodedEndsItsSourcesSilently) {
  const auto dir = std::filesystem::temp_directory_path() / "vajeh_sdl_mixer_test";
  // Four ways to fail: no file at all, a folder with a sound's name, text that begins with the Ogg
  // page marker, and a real file cut to its first 100 bytes.
  std::filesystem::create_directories(dir / "folder.ogg");
  std::ofstream(dir / "text.ogg") << "OggS but not really";
  std::ofstream(dir / "cut.ogg", std::ios::binary)
      << std::string(std::istreambuf_iterator<char>(
                         std::ifstream(testing::AssetsDir() / "sounds/btn-click.ogg", std::ios::binary).rdbuf()),
                     {})
             .substr(0, 100);
  std::mutex guard;  // the device thread logs
  std::vector<std::string> errors;
  // The callback refers to guard and errors, so it has to be unsubscribed before they go out of
  // scope. Turning stderr off does not keep lines from subscribers.
  const int id = Log::Subscribe([&](LogLevel level, std::string_view line) {
    std::lock_guard lock(guard);
    if (level == LogLevel::Error && line.starts_with("[SdlMixer] cannot decode")) errors.emplace_back(line);
  });
  Log::SetStderrEnabled(false);
  for (const char* name : {"missing.ogg", "folder.ogg", "text.ogg", "cut.ogg"}) {
    SCOPED_TRACE(name);
    auto source = mixer->Play(EncodedClip(dir / name));
    // A failed decoding has to end the source, or code that waits for the sound would wait for
    // good.
    EXPECT_TRUE(UpdateUntil([&] { return source->isFinished(); }));
  }
  Log::SetStderrEnabled(true);
  Log::Unsubscribe(id);
  std::lock_guard lock(guard);
  EXPECT_EQ(errors.size(), 4u);  // one line for each file
  std::filesystem::remove_all(dir);
}

// Uses no fixture, because a mixer that is already open would make OpenSdlMixer return null.
TEST(SdlMixerWithoutDevice, OpensAtOnceAndEndsEverySourceWhenNoDriverWorks) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string kept = before ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Log::SetStderrEnabled(false);
  auto mixer = OpenSdlMixer();
  // Opening succeeds even with an unknown driver, since the device opens on its own thread; the
  // failure shows only in the wait below.
  ASSERT_NE(mixer, nullptr);
  EXPECT_FALSE(AwaitSdlAudioDevice(std::chrono::seconds(10)));
  auto effect = mixer->Play(MakeClip(1));
  // A loop has no end of its own, so without a device it must be ended like the effect.
  auto loop = mixer->Play(MakeClip(1), {.loop = true});
  mixer->Update(0.01);
  EXPECT_TRUE(effect->isFinished());
  EXPECT_TRUE(loop->isFinished());
  Log::SetStderrEnabled(true);
  // An unset variable is unset again: SetUp does not overwrite an existing value, so a leftover
  // bad driver would make later mixer tests in this process skip.
  if (before) {
    setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace engine
