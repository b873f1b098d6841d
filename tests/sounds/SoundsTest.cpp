// The game's sounds, checked by measurement: lengths, levels, clean edges and
// seams, determinism, and the shape each design promises.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/ClipAnalysis.h"
#include "engine/core/Log.h"
#include "sounds/Sounds.h"

namespace vajeh::sounds {
namespace {

using engine::AudioClip;
using engine::ClipPtr;
using engine::ClipStats;

constexpr double kFullScale = 32767.0 / 32768.0;
constexpr double kEdgeSilence = 1e-3;  // first and last frames of a one-shot sound

// Mean frequency from the spacing of upward zero crossings of the left channel.
double MeasuredHz(const AudioClip& clip, double from, double to) {
  const auto begin = static_cast<size_t>(from * clip.sampleRate), end = static_cast<size_t>(to * clip.sampleRate);
  double first = -1, last = -1;
  int count = 0;
  for (size_t i = begin + 1; i < std::min(end, clip.frames()); ++i) {
    const double a = clip.samples[2 * (i - 1)], b = clip.samples[2 * i];
    if (a < 0 && b >= 0) {
      last = static_cast<double>(i - 1) + a / (a - b);
      if (first < 0) first = last;
      ++count;
    }
  }
  return count > 1 ? clip.sampleRate * (count - 1) / (last - first) : 0;
}

class QuietLog : public ::testing::Test {
 protected:
  void SetUp() override { engine::Log::SetStderrEnabled(false); }
  void TearDown() override { engine::Log::SetStderrEnabled(true); }
};

using Effects = QuietLog;

TEST_F(Effects, EveryIdOfTheSoundTableHasAShortCleanModestClip) {
  const std::vector<std::string_view> expected = {
      "btn-click",          "tile-selected", "tile-deselected", "word_correct",
      "word_already_found", "word_extra",    "word_invalid",    "hint_used",
      "coins-awarded",      "coin",          "victory"};
  EXPECT_EQ(EffectIds(), expected);
  for (std::string_view id : EffectIds()) {
    SCOPED_TRACE(std::string(id));
    const ClipPtr clip = MakeEffect(id);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, id);
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->sampleRate, kRate);
    const ClipStats s = engine::Analyse(*clip);
    EXPECT_GE(s.length, 0.05);
    EXPECT_LE(s.length, 0.6);
    EXPECT_LT(s.peak, kFullScale);
    EXPECT_LE(engine::Decibels(s.peak), -5.9);  // modest: at least 6 dB below full scale
    EXPECT_GT(engine::Decibels(s.rms), -40);    // and not silent
    EXPECT_LT(s.firstLevel, kEdgeSilence);
    EXPECT_LT(s.lastLevel, kEdgeSilence);
  }
}

TEST_F(Effects, UnknownIdsGiveNoClip) {
  for (std::string_view id : {"", "Coin", "bkg-music", "word-correct", "victory "}) {
    EXPECT_EQ(MakeEffect(id), nullptr) << id;
  }
}

TEST_F(Effects, SameBytesEveryTimeWhateverWasRenderedBetween) {
  const ClipPtr first = MakeEffect("coins-awarded");
  for (std::string_view id : EffectIds()) MakeEffect(id);
  EXPECT_EQ(MakeEffect("coins-awarded")->samples, first->samples);
}

TEST_F(Effects, TileSoundsRiseAndFallAndStayLight) {
  const ClipPtr up = MakeEffect("tile-selected"), down = MakeEffect("tile-deselected");
  EXPECT_GT(MeasuredHz(*up, 0.05, 0.09), MeasuredHz(*up, 0.003, 0.02) * 1.04);
  EXPECT_LT(MeasuredHz(*down, 0.05, 0.09), MeasuredHz(*down, 0.003, 0.02) / 1.04);
  for (const ClipPtr& c : {up, down}) {
    EXPECT_LT(c->length(), 0.12);
    EXPECT_LE(engine::Decibels(engine::Analyse(*c).peak), -12);
  }
}

TEST_F(Effects, AnInvalidWordIsSofterAndDarkerThanACorrectOne) {
  const ClipStats invalid = engine::Analyse(*MakeEffect("word_invalid"));
  const ClipStats correct = engine::Analyse(*MakeEffect("word_correct"));
  EXPECT_LT(invalid.centroidHz, 800);
  EXPECT_LT(invalid.centroidHz, correct.centroidHz / 2);
  EXPECT_LT(invalid.peak, correct.peak);
}

using Music = QuietLog;

TEST_F(Music, TheLightThemeIsMahurAndTheDarkOneShur) {
  ASSERT_GE(MusicThemes().size(), 2u);
  EXPECT_STREQ(MusicThemes()[0].mode.name, "Mahur");
  EXPECT_STREQ(MusicThemes()[1].mode.name, "Shur");
}

TEST_F(Music, EveryThemeHasThreeSeamlessLoopsOfModestLevel) {
  for (size_t t = 0; t < MusicThemes().size(); ++t) {
    const auto start = std::chrono::steady_clock::now();
    const ThemeMusic music = MakeThemeMusic(static_cast<int>(t));
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("[ timing ] theme %zu music rendered in %.0f ms\n", t, took.count());
    for (const ClipPtr& loop : {music.menu, music.game, music.win}) {
      ASSERT_NE(loop, nullptr);
      SCOPED_TRACE(loop->name);
      const ClipStats s = engine::Analyse(*loop);
      EXPECT_GE(s.length, 8);
      EXPECT_LE(s.length, 20);
      EXPECT_LT(s.peak, kFullScale);
      EXPECT_LE(engine::Decibels(s.peak), -5.9);
      EXPECT_GT(engine::Decibels(s.rms), -32);
      EXPECT_LT(engine::Decibels(s.rms), -20);
      // The jump from the last frame to the first is no larger than the
      // neighbouring steps on either side of the seam.
      EXPECT_LE(s.seamStep, s.edgeStep * 1.5 + 1e-4);
      // The first play starts without a step either.
      EXPECT_LT(s.firstLevel, 0.01);
    }
    // The win music is also played once, as the victory sound: it rings out.
    EXPECT_LT(engine::Analyse(*music.win).lastLevel, kEdgeSilence);
  }
}

TEST_F(Music, ThemesDifferInTheirNotes) {
  const ThemeMusic light = MakeThemeMusic(0), dark = MakeThemeMusic(1);
  EXPECT_NE(light.menu->frames(), dark.menu->frames());  // different tempos
  EXPECT_GT(engine::Analyse(*light.game).centroidHz, engine::Analyse(*dark.game).centroidHz);
}

TEST_F(Music, SameBytesEveryTime) {
  const ThemeMusic a = MakeThemeMusic(1), b = MakeThemeMusic(1);
  EXPECT_EQ(a.menu->samples, b.menu->samples);
  EXPECT_EQ(a.game->samples, b.game->samples);
  EXPECT_EQ(a.win->samples, b.win->samples);
}

TEST_F(Music, UnknownThemesGiveNoMusic) {
  for (int index : {-1, static_cast<int>(MusicThemes().size()), 1000}) {
    const ThemeMusic m = MakeThemeMusic(index);
    EXPECT_EQ(m.menu, nullptr) << index;
    EXPECT_EQ(m.game, nullptr) << index;
    EXPECT_EQ(m.win, nullptr) << index;
  }
}

TEST(Tuning, ModesAreExactInCentsIncludingQuarterTones) {
  auto cents = [](const Mode& m, int degree) { return 1200 * std::log2(Pitch(100, m, degree) / 100); };
  struct Case {
    Mode mode;
    int degree;
    double cents;
  };
  for (const Case& c :
       {Case{Mode::Shur(), 1, 150}, Case{Mode::Shur(), 2, 300}, Case{Mode::Shur(), 5, 800}, Case{Mode::Mahur(), 2, 400},
        Case{Mode::Mahur(), 6, 1100}, Case{Mode::Mahur(), 7, 1200}, Case{Mode::Shur(), 8, 1350},
        Case{Mode::Shur(), -1, -200}, Case{Mode::Mahur(), -7, -1200}, Case{Mode::Shur(), -6, -1050}}) {
    EXPECT_NEAR(cents(c.mode, c.degree), c.cents, 1e-9) << c.mode.name << " " << c.degree;
  }
}

}  // namespace
}  // namespace vajeh::sounds
