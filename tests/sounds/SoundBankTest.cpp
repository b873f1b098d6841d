// The built sound files the game plays: one for every clip it names, as long as
// the synthesiser's design, found by name and never outside the sounds folder.

#include "sounds/SoundBank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/OggLength.h"
#include "engine/core/Log.h"
#include "sounds/Sounds.h"
#include "tests/support/TestPaths.h"

namespace vajeh::sounds {
namespace {

using engine::ClipPtr;

engine::Paths BuiltAssets() {
  engine::Paths paths;
  paths.assetRoots = {engine::testing::AssetsDir()};
  return paths;
}

TEST(SoundFiles, EveryClipHasABuiltFileAsLongAsItsDesign) {
  std::vector<std::pair<std::string, ClipPtr>> designs;
  for (std::string_view id : EffectIds()) designs.emplace_back(std::string(id), MakeEffect(id));
  for (size_t t = 0; t < MusicThemes().size(); ++t) {
    const ThemeMusic music = MakeThemeMusic(static_cast<int>(t));
    const std::string prefix = "theme" + std::to_string(t) + "/";
    designs.emplace_back(prefix + "menu", music.menu);
    designs.emplace_back(prefix + "game", music.game);
    designs.emplace_back(prefix + "win", music.win);
  }
  const SoundBank bank(BuiltAssets());
  for (const auto& [name, design] : designs) {
    SCOPED_TRACE(name);
    const ClipPtr clip = bank.Find(name);
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->encoded());
    EXPECT_TRUE(clip->samples.empty());
    const auto length = engine::ReadOggVorbisLength(clip->encodedFile);
    ASSERT_TRUE(length);
    // Loops must keep their exact length, or their seams would move.
    EXPECT_NEAR(*length * design->sampleRate, static_cast<double>(design->frames()), 0.5);
  }
}

TEST(SoundFiles, NamesOutsideTheSoundsFolderOrWithoutAFileFindNothing) {
  const SoundBank bank(BuiltAssets());
  const ClipPtr click = bank.Find("btn-click");
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->encodedFile, engine::testing::AssetsDir() / "sounds/btn-click.ogg");
  EXPECT_EQ(bank.Find("btn-click"), click);
  engine::Log::SetStderrEnabled(false);
  for (const char* name : {"", "../sounds/btn-click", "/etc/passwd", "theme0//menu", "theme0/", "Btn-Click",
                           "btn-click.ogg", "no-such-sound", "theme9/menu"}) {
    EXPECT_EQ(bank.Find(name), nullptr) << name;
  }
  engine::Log::SetStderrEnabled(true);
}

}  // namespace
}  // namespace vajeh::sounds
