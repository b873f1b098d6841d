/*
 * Checks that a sticker is earned by its own object name, that its status lasts from one session
 * to the next, and how the popup colours it. A session is a world opened over a temporary save
 * folder: Open makes the save manager and the stickers, Close saves and ends the world, and a
 * second Open reads the same file back. Sticker pointers belong to the world of their session.
 */
#include "board/complete/Sticker.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "framework/save/SaveManager.h"
#include "tests/support/SaveTestSupport.h"

namespace vajeh {
namespace {

class StickerTest : public ::testing::Test {
 protected:
  // A session: the save file, then stickers on objects named `names`.
  void Open(std::vector<std::string> names, uint64_t seed = 3) {
    engine::WorldOptions options = engine::WorldOptions::Seeded(seed);
    options.paths.dataDir = dir.path();
    world = std::make_unique<engine::World>(options);
    // The save manager exists before the first sticker is added, so the stickers are created in a
    // world that already has the saved data.
    world->CreateObject("save").AddComponent<SaveManager>();
    // Drops the pointers of the session before, whose objects went with their world.
    stickers.clear();
    for (const auto& name : names) {
      engine::GameObject& o = world->CreateObject(name);
      o.AddComponent<engine::Image>();
      stickers.push_back(&o.AddComponent<Sticker>());
    }
  }
  void Close() {
    // Save gives a value that tests false on success. It has to run before the reset, as the
    // manager lives in the world.
    ASSERT_FALSE(SaveManager::Of(*world)->Save());
    world.reset();
  }

  // Declared before the world, so it is destroyed after it and the folder outlasts its user.
  testing::TempDir dir;
  std::unique_ptr<engine::World> world;
  std::vector<Sticker*> stickers;
};

TEST_F(StickerTest, EarnedByItsOwnNameOnlyAndKeptAfterARestart) {
  Open({"stamp_seal", "stamp_star"});
  EXPECT_FALSE(stickers[0]->isEarned());
  stickers[0]->ActivateSticker("stamp_star");
  EXPECT_FALSE(stickers[0]->isEarned()) << "another sticker's id";
  stickers[0]->ActivateSticker("stamp_seal");
  EXPECT_TRUE(stickers[0]->isEarned());
  // Copied now, because Close destroys the sticker that holds it.
  int32_t other = stickers[1]->status;
  Close();

  auto saved = nlohmann::json::parse(*engine::ReadFile(dir.path() / "save.json"));
  EXPECT_EQ(saved["Stickersstamp_seal"], nlohmann::json({{"i", 45}}));
  // Another seed than the first session's 3, so an equal status points to the file and not to the
  // same draw being repeated.
  Open({"stamp_seal", "stamp_star"}, 99);
  EXPECT_TRUE(stickers[0]->isEarned());
  EXPECT_EQ(stickers[1]->status, other) << "an unearned value is kept as it was";
}

TEST_F(StickerTest, AStickerThatGoesAwayBeforeTheSaveIsStillWritten) {
  Open({"stamp_seal"});
  stickers[0]->ActivateSticker("stamp_seal");
  world->Destroy(&stickers[0]->gameObject());
  // The step lets the destruction take effect, so the save in Close runs without the sticker.
  world->Step(1.0 / 60);
  Close();
  auto saved = nlohmann::json::parse(*engine::ReadFile(dir.path() / "save.json"));
  EXPECT_EQ(saved["Stickersstamp_seal"], nlohmann::json({{"i", 45}}));
}

TEST_F(StickerTest, ANewStickerNeverStartsEarned) {
  // New statuses lie in 0 to 98, a range that includes the earned value 45, so the draw has to
  // avoid it. A plain draw over 99 values would miss 45 in 300 worlds about one time in twenty.
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    engine::World w(engine::WorldOptions::Seeded(seed));
    auto& sticker = w.CreateObject("stamp").AddComponent<Sticker>();
    EXPECT_NE(sticker.status, Sticker::kEarned) << seed;
    EXPECT_GE(sticker.status, 0);
    EXPECT_LE(sticker.status, 98);
  }
}

TEST_F(StickerTest, AnUnreadableEntryIsReplacedByAnUnearnedOne) {
  // Three kinds of bad entry: the earned number as a string, an array in place of an object, and a
  // number too large for a 32-bit status. The file is written before Open, so the stickers meet it
  // when they start.
  dir.Write("save.json", R"({"Stickersa": {"i": "45"}, "Stickersb": [1], "Stickersc": {"i": 1e30}})");
  engine::Log::SetStderrEnabled(false);
  Open({"a", "b", "c"});
  engine::Log::SetStderrEnabled(true);
  for (Sticker* s : stickers) EXPECT_FALSE(s->isEarned()) << s->gameObject().name();
}

TEST_F(StickerTest, ResetStickersPopupShowsEarnedInWhiteAndOthersAsASilhouette) {
  Open({"stamp_seal", "stamp_star"});
  stickers[0]->ActivateSticker("stamp_seal");
  for (Sticker* s : stickers) s->ResetStickersPopup();
  EXPECT_EQ(stickers[0]->GetComponent<engine::Image>()->color, engine::Color::White());
  EXPECT_EQ(stickers[1]->GetComponent<engine::Image>()->color, engine::Color::Black());
}

}  // namespace
}  // namespace vajeh
