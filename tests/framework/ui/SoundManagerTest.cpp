/*
 * Plays music and effects through a mixer without output and a map of fake clips, and reads back
 * the ids that are playing. The sound entries name their clips, which the manager finds through
 * the clip library registered as a world service. Library and mixer are in place before the
 * manager is created. Clips run on stepped world time, so a test decides by its number of frames
 * which sounds have ended.
 */
#include "framework/ui/SoundManager.h"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "engine/audio/NullMixer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/support/ClipSupport.h"

namespace vajeh {
namespace {

// Clips of a given length by name.
class FakeClips final : public ClipLibrary {
 public:
  engine::ClipPtr Find(const std::string& name) const override {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second;
  }
  std::map<std::string, engine::ClipPtr> clips = {
      {"click", testing::SilentClip(0.25)}, {"menu-a", testing::SilentClip(4)}, {"menu-b", testing::SilentClip(4)},
      {"game-a", testing::SilentClip(4)},   {"game-b", testing::SilentClip(4)}, {"win-b", testing::SilentClip(2)}};
};

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.services().Set<ClipLibrary>(std::make_shared<FakeClips>());
    engine::AttachMixer(world, engine::MakeNullMixer());
    engine::GameObject& o = world.CreateObject("sounds");
    // Stays inactive until the list is filled, so the manager does not come alive without sounds.
    o.SetActive(false);
    auto& s = o.AddComponent<SoundManager>();
    // "bkg-music" is the one entry whose flag is true, and the one that plays by itself from the
    // first frame.
    s.sounds = {{"word_correct", "click", nullptr, SoundInfo::Type::SoundEffect, false, 0.8f},
                {"bkg-music", "menu-a", nullptr, SoundInfo::Type::Music, true, 0.5f},
                {"bkg-game", "game-a", nullptr, SoundInfo::Type::Music, false, 0.5f},
                {"victory", "", nullptr, SoundInfo::Type::Music, false, 1}};
    o.SetActive(true);
    sounds = &s;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(0.125);
  }
  engine::World world{engine::WorldOptions::Seeded(1)};
  SoundManager* sounds = nullptr;
};

TEST_F(SoundManagerTest, MusicStartsLoopingAndEffectsEndByTheirLength) {
  Frames(1);
  EXPECT_EQ(sounds->PlayingIds(), (std::vector<std::string>{"bkg-music"}));
  sounds->Play("word_correct");
  sounds->Play("word_correct", false, 0.5f);
  EXPECT_EQ(sounds->PlayingIds().size(), 3u) << "one source per play";
  // Three frames are 0.375 s: the first click, 0.25 s long, is over and the one delayed by 0.5 s
  // has not begun, though it is already listed. Six more frames reach 1.125 s, past its end at
  // 0.75 s.
  Frames(3);
  EXPECT_EQ(sounds->PlayingIds(), (std::vector<std::string>{"bkg-music", "word_correct"}))
      << "the first ended; the delayed one waits";
  Frames(6);
  EXPECT_EQ(sounds->PlayingIds(), (std::vector<std::string>{"bkg-music"}));
  // Five more seconds exceed the 4 s clip, so music that is still listed must have started over.
  Frames(40);
  EXPECT_EQ(sounds->PlayingIds(), (std::vector<std::string>{"bkg-music"})) << "music loops";
}

TEST_F(SoundManagerTest, SwitchedOffTypesPlayNothingAndStopWhatPlays) {
  Frames(1);
  sounds->SetSoundTypeOnOff(SoundInfo::Type::SoundEffect, false);
  sounds->Play("word_correct");
  EXPECT_EQ(sounds->PlayingIds(), (std::vector<std::string>{"bkg-music"}));
  sounds->SetSoundTypeOnOff(SoundInfo::Type::Music, false);
  EXPECT_TRUE(sounds->PlayingIds().empty());
  // Switching music on again brings back "bkg-music" without a call to Play, while "bkg-game"
  // stays silent.
  sounds->SetSoundTypeOnOff(SoundInfo::Type::Music, true);
  EXPECT_EQ(sounds->PlayingIds(), (std::vector<std::string>{"bkg-music"}));
  EXPECT_EQ(sounds->Save(), (nlohmann::ordered_json{{"is_music_on", true}, {"is_sound_effects_on", false}}));
}

TEST_F(SoundManagerTest, UnknownIdsAreLogged) {
  std::string error;
  int sub = engine::Log::Subscribe([&](engine::LogLevel l, std::string_view m) {
    if (l == engine::LogLevel::Error) error = m;
  });
  sounds->Play("no-such-sound");
  engine::Log::Unsubscribe(sub);
  EXPECT_EQ(error, "[SoundManager] There is no Sound Info with the given id: no-such-sound");
}

TEST_F(SoundManagerTest, ThemeMusicReplacesTheClipsAndRestartsOnce) {
  sounds->SetThemeMusics("menu-b", "", "win-b");
  Frames(1);  // the player's first frame must not start the music a second time
  EXPECT_EQ(sounds->PlayingIds(), (std::vector<std::string>{"bkg-music"}));
  // Each source adds its id to the list, so a restart that left the old source running would show
  // "bkg-music" twice.
  sounds->SetThemeMusics("menu-a", "", "win-b");
  EXPECT_EQ(sounds->PlayingIds(), (std::vector<std::string>{"bkg-music"}));
  sounds->Play("victory");
  EXPECT_EQ(sounds->PlayingIds().size(), 2u) << "the win music now has a clip";
}

TEST_F(SoundManagerTest, AThemeChangeStopsTheGameMusicSoOnlyOneTrackPlays) {
  Frames(1);
  // Sets up the state of a running game, with menu music stopped and game music looping. The theme
  // change then has to do two things: end "bkg-game" and start "bkg-music" although it had been
  // stopped.
  sounds->Stop("bkg-music");
  sounds->Play("bkg-game", true, 0);
  sounds->SetThemeMusics("menu-b", "game-b", "win-b");
  EXPECT_EQ(sounds->PlayingIds(), (std::vector<std::string>{"bkg-music"}));
}

}  // namespace
}  // namespace vajeh
