/*
 * Pins the stored JSON of the music and effects switches in both directions, including what is
 * read when a key is absent or has the wrong type.
 */
#include "framework/ui/SoundCodec.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace vajeh {
namespace {

TEST(SoundCodecTest, StoredFormsOfTheTwoSwitches) {
  EXPECT_EQ(EncodeSoundSwitches({true, false}).dump(), R"({"is_music_on":true,"is_sound_effects_on":false})");
  struct Case {
    const char* stored;
    bool music, effects;
    size_t problems;
  };
  // An absent key reads as on and is no problem. A value that is not a boolean also reads as on
  // but adds a problem, so the last row, with a number and a string, gives two.
  const Case cases[] = {
      {R"({"is_music_on":false,"is_sound_effects_on":true})", false, true, 0},
      {R"({"is_sound_effects_on":false})", true, false, 0},
      {R"({})", true, true, 0},
      {R"({"is_music_on":0,"is_sound_effects_on":"false"})", true, true, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    SoundSwitches switches = DecodeSoundSwitches(nlohmann::ordered_json::parse(c.stored), problems);
    EXPECT_EQ(switches.music, c.music) << c.stored;
    EXPECT_EQ(switches.effects, c.effects) << c.stored;
    EXPECT_EQ(problems.size(), c.problems) << c.stored;
  }
}

}  // namespace
}  // namespace vajeh
