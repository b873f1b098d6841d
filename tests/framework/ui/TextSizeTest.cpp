/*
 * Checks the text size setting from its stored JSON to the scale a world applies to its texts. The
 * codec test reads good and bad values and then its own output. The keeper test sets sizes on a
 * component and watches both the world's scale and the change signal.
 */
#include "framework/ui/TextSize.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/ui/TextScale.h"
#include "framework/ui/TextSizeKeeper.h"

namespace vajeh {
namespace {

TEST(TextSizeCodec, StoredFormsAreReadAndUnknownSizesReadAsNormal) {
  struct Case {
    const char* stored;
    TextSize size;
    size_t problems;
  };
  // A missing key gives the normal size without a problem, while an unknown word or a number gives
  // it with one. Matching is case-sensitive, so "Large" counts as unknown.
  const Case cases[] = {
      {R"({"text_size":"normal"})", TextSize::Normal, 0}, {R"({"text_size":"large"})", TextSize::Large, 0},
      {R"({"text_size":"larger"})", TextSize::Larger, 0}, {R"({})", TextSize::Normal, 0},
      {R"({"text_size":"huge"})", TextSize::Normal, 1},   {R"({"text_size":"Large"})", TextSize::Normal, 1},
      {R"({"text_size":2})", TextSize::Normal, 1},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    EXPECT_EQ(DecodeTextSize(nlohmann::ordered_json::parse(c.stored), problems), c.size) << c.stored;
    EXPECT_EQ(problems.size(), c.problems) << c.stored;
  }
  // Looping over kTextSizes means that a size added there is also written and read back here.
  for (TextSize size : kTextSizes) {
    std::vector<std::string> problems;
    EXPECT_EQ(DecodeTextSize(EncodeTextSize(size), problems), size) << ToString(size);
  }
  EXPECT_EQ(EncodeTextSize(TextSize::Larger).dump(), R"({"text_size":"larger"})");
}

TEST(TextSizeKeeper, ScalesTheWorldsTextsAndTellsOfEachChange) {
  engine::World world{engine::WorldOptions::Seeded(1)};
  EXPECT_FLOAT_EQ(engine::TextScale::Of(world), 1) << "a world without a keeper draws texts as designed";
  auto& keeper = world.CreateObject("look").AddComponent<TextSizeKeeper>();
  // This frame passes before the listener is connected, so only the changes made below are
  // recorded.
  world.Step(1.0 / 60);
  std::vector<TextSize> told;
  keeper.OnTextSizeChanged.Connect([&told](TextSize size) { told.push_back(size); });
  keeper.SetTextSize(TextSize::Larger);
  // Setting the size already in force must not be announced: three calls leave two entries in
  // told.
  keeper.SetTextSize(TextSize::Larger);
  EXPECT_FLOAT_EQ(engine::TextScale::Of(world), TextScaleFactor(TextSize::Larger));
  keeper.SetTextSize(TextSize::Normal);
  EXPECT_FLOAT_EQ(engine::TextScale::Of(world), 1);
  EXPECT_EQ(told, (std::vector{TextSize::Larger, TextSize::Normal})) << "once per change";
  // Only the order of the factors is fixed, 1 < large < larger, so their values can be tuned
  // without touching this test.
  EXPECT_GT(TextScaleFactor(TextSize::Larger), TextScaleFactor(TextSize::Large));
  EXPECT_GT(TextScaleFactor(TextSize::Large), 1);
}

}  // namespace
}  // namespace vajeh
