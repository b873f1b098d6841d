// The player's progress against files that are not what they seem, saves that can
// only be read with changes, and crashes between pauses.

#include <sys/stat.h>

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "progress/ProgressCodec.h"
#include "tests/progress/GameManagerFixture.h"

namespace vajeh {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

// The tests put files into the data folder, build the game over them and look at both the progress
// it holds and the files it leaves. The helpers below make those files and read them back.
class SaveRecoveryTest : public testing::GameManagerFixture {
 protected:
  // A whole save whose game manager's part holds 250 coins and level 2, with `key` replaced.
  static std::string SaveWith(const std::string& key = "", const std::string& valueJson = "") {
    ProgressState s;
    s.LastCompletedLevel = 2;
    s.NumCoins = 250;
    s.HintAmounts["letter"] = 1;
    s.CurrentRandomLevel = 3;
    ordered_json part = EncodeProgress(s);
    // The value is parsed as JSON, so a string needs its own quotes: R"("abc")" stores text, while
    // a bare abc would throw.
    if (!key.empty()) part[key] = ordered_json::parse(valueJson);
    return ordered_json{{"game_manager", part}}.dump();
  }
  // A missing file reads as a text no save can equal, so a comparison fails with a clear message
  // instead of an exception.
  std::string Text(const std::string& name) { return engine::ReadFile(dir.path() / name).value_or("<none>"); }
  ordered_json SavedPart() { return ordered_json::parse(Text("save.json"))["game_manager"]; }
  // The files of the data folder whose names start with `prefix`.
  std::vector<std::string> Named(const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir.path())) {
      if (e.path().filename().string().starts_with(prefix)) names.push_back(e.path().filename().string());
    }
    // A directory is listed in no fixed order, and the tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }
  void Make(const std::string& name, const std::string& what) {
    const fs::path file = dir.path() / name;
    if (what == "folder") {
      // The folder has something in it, so neither a rename over it nor a plain remove can get rid
      // of it.
      fs::create_directories(file / "inside");
    } else if (what == "fifo") {
      // Opening a fifo for reading waits for a writer, and there is none: a loader that just
      // opened it would hang.
      ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    } else if (what == "zeros") {
      // The link leads to a file that never ends, so reading up to the end would not return.
      fs::create_symlink("/dev/zero", file);
    } else if (what == "huge") {
      // Sound JSON of a little over 5 MiB, so its size is the one thing that can be held against
      // it.
      dir.Write(name, R"({"pad":")" + std::string(size_t{5} << 20, 'x') + R"("})");
    } else if (what == "deep") {
      // 100,000 lists inside each other are still valid JSON, but can exhaust the stack of code
      // that calls itself for each level.
      dir.Write(name, R"({"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}");
    } else {
      // Any other word is not a kind of file but the text to write.
      dir.Write(name, what);
    }
  }
};

TEST_F(SaveRecoveryTest, HostileDataFilesNeverCostTheSavedProgress) {
  struct Case {
    const char* file;
    const char* what;
    const char* goodIn;  // where the player's save is, or null
    const char* keptAs;  // what the hostile file is kept as, or null when a write may replace it
  };
  // With a good save in the other file, or beside bad settings, the game has 250 coins and level
  // 2. The one case without a good save starts a new game with 100 coins and level 0. A fifo in
  // the backup's place need not be kept, as a write can replace it, which it cannot do with a
  // folder.
  const Case cases[] = {
      {"save.json", "folder", "save.json.bak", "save.json.broken-"},
      {"save.json", "fifo", "save.json.bak", "save.json.broken-"},
      {"save.json", "zeros", "save.json.bak", "save.json.broken-"},
      {"save.json", "huge", "save.json.bak", "save.json.broken-"},
      {"save.json", "deep", "save.json.bak", "save.json.broken-"},
      {"save.json", "deep", nullptr, "save.json.broken-"},
      {"save.json.bak", "folder", "save.json", "save.json.bak.broken-"},  // else every write fails
      {"save.json.bak", "fifo", "save.json", nullptr},
      {"settings.json", "folder", "save.json", "settings.json.bad-"},
      {"settings.json", "fifo", "save.json", "settings.json.bad-"},
      {"settings.json", "zeros", "save.json", "settings.json.bad-"},
      {"settings.json", "deep", "save.json", "settings.json.bad-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " as " + c.what);
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    Make(c.file, c.what);
    if (c.goodIn) dir.Write(c.goodIn, SaveWith());
    Build();
    EXPECT_EQ(gm().progress.NumCoins, c.goodIn ? 250 : 100);
    EXPECT_EQ(gm().progress.LastCompletedLevel, c.goodIn ? 2 : 0);
    // Save() gives back an error if there is one, so false means it was written.
    EXPECT_FALSE(SaveManager::Of(*world)->Save()) << "saving works once the file is out of the way";
    // The second save has the first one's file to turn into the backup, so it also proves that the
    // backup's place is free.
    EXPECT_FALSE(SaveManager::Of(*world)->Save());
    EXPECT_EQ(SavedPart()["num_coins"], c.goodIn ? 250 : 100);
    world->settings().SetInt("x", 1);
    EXPECT_FALSE(world->settings().Save());
    if (c.keptAs) EXPECT_EQ(Named(c.keptAs).size(), 1u) << "kept aside, not removed";
    world.reset();
  }
}

TEST_F(SaveRecoveryTest, ALoadThatChangedWhatItReadKeepsTheFileAndSparesTheBackup) {
  struct Case {
    const char* name;
    std::string save;
    int coins, level;
    bool changed;
  };
  const std::string max = "1000000000";
  // Without a usable part the game starts anew with 100 coins, but a part whose coins alone are
  // unusable gives 0. Coins of -500 and whole numbers written as decimals lose nothing, so they do
  // not count as changed.
  const Case cases[] = {
      {"no game manager's part", "{}", 100, 0, true},
      {"part is a list", R"({"game_manager":[]})", 100, 0, true},
      {"part is null", R"({"game_manager":null})", 100, 0, true},
      {"level -1", SaveWith("last_level_completed", "-1"), 250, 0, true},
      {"level 2^31-1", SaveWith("last_level_completed", "2147483647"), 250, 1'000'000, true},
      {"coins -500", SaveWith("num_coins", "-500"), -500, 2, false},
      {"coins 1e30", SaveWith("num_coins", "1e30"), 1'000'000'000, 2, true},
      {"coins 2^64-1", SaveWith("num_coins", "18446744073709551615"), 1'000'000'000, 2, true},
      {"coins 1e308", SaveWith("num_coins", "1e308"), 1'000'000'000, 2, true},
      {"coins abc", SaveWith("num_coins", R"("abc")"), 0, 2, true},
      {"whole numbers as decimals",
       R"({"game_manager":{"last_level_completed":2.0,"num_coins":250.0,"num_levels_till_next_ad":1e0,)"
       R"("extra_letters":0.0,"hint_amounts":[{"key":"letter","value":1.0}],"level_save_data":[]}})",
       250, 2, false},
  };
  // Its 7 coins are in none of the cases, so the text tells this backup apart from a save that has
  // replaced it.
  const std::string older = SaveWith("num_coins", "7");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    dir.Write("save.json.bak", older);
    Build({3, 10, 7}, c.save);
    EXPECT_EQ(gm().progress.NumCoins, c.coins);
    EXPECT_EQ(gm().progress.LastCompletedLevel, c.level);
    if (std::string(c.name) == "whole numbers as decimals") EXPECT_EQ(*gm().progress.HintAmounts.Find("letter"), 1);
    std::vector<std::string> kept = Named("save.json.kept-");
    // No Save() has been called yet: the copy is made by the load itself, while the original text
    // is still there.
    ASSERT_EQ(kept.size(), c.changed ? 1u : 0u) << "kept before anything is written";
    if (c.changed) EXPECT_EQ(Text(kept[0]), c.save) << "byte for byte as it was read";
    ASSERT_FALSE(SaveManager::Of(*world)->Save());
    // When the load changed something, the first save must not push the older backup out with a
    // file that could not be read in full. Otherwise the file just read becomes the backup as
    // usual.
    EXPECT_EQ(Text("save.json.bak"), c.changed ? older : c.save);
    std::string first = Text("save.json");
    ASSERT_FALSE(SaveManager::Of(*world)->Save());
    // The file now in place was written by the game, so the sparing ends after one save.
    EXPECT_EQ(Text("save.json.bak"), first) << "later saves keep the backup as always";
    world.reset();
  }
}

TEST_F(SaveRecoveryTest, KeptFilesOfRunsThatStartAtTheSameInstantNeverReplaceEachOther) {
  // The clock is not moved between the runs, so both get the same time in their file names and the
  // second must find another name.
  clock = std::make_shared<engine::ManualClock>(*engine::ParseIso8601("2026-01-01T08:00:00Z"));
  for (const char* run : {"first", "second"}) {
    SCOPED_TRACE(run);
    Make("save.json", std::string("broken ") + run);
    // This backup can be read, but not without a change, so each run also keeps a copy of it
    // besides moving the broken save aside.
    Make("save.json.bak", SaveWith("num_coins", R"("abc")"));
    Build();
    world.reset();
    fs::remove(dir.path() / "save.json.bak");
  }
  EXPECT_EQ(Named("save.json.broken-"), (std::vector<std::string>{"save.json.broken-20260101T080000000Z",
                                                                  "save.json.broken-20260101T080000000Z-2"}));
  EXPECT_EQ(Text("save.json.broken-20260101T080000000Z"), "broken first");
  EXPECT_EQ(Text("save.json.broken-20260101T080000000Z-2"), "broken second");
  EXPECT_EQ(Named("save.json.kept-").size(), 2u);
}

TEST_F(SaveRecoveryTest, ProgressIsWrittenAtTheEndOfTheFrameInWhichItWasMade) {
  struct Case {
    const char* name;
    std::function<void(GameManager&)> make;
    const char* key;
    ordered_json saved;
  };
  // A new game has 100 coins: 50 more make 150, and 40 spent leave 60. There is no "tile" hint in
  // stock, so using one is paid for with 30 coins, which leaves 70.
  const Case cases[] = {
      {"a level completed", [](GameManager& gm) { gm.LevelCompleted(1); }, "last_level_completed", 1},
      {"a pack reward", [](GameManager& gm) { gm.AddCoinsAnimate(50, gm.rectTransform(), 0); }, "num_coins", 150},
      {"a hint from stock", [](GameManager& gm) { gm.UseHint("letter"); }, "hint_amounts",
       ordered_json::parse(R"([{"key":"letter","value":1},{"key":"tile","value":0},)"
                           R"({"key":"finger","value":1},{"key":"shuffle","value":3}])")},
      {"a hint bought with coins", [](GameManager& gm) { gm.UseHint("tile"); }, "num_coins", 70},
      {"coins spent", [](GameManager& gm) { gm.AddCoins(-40); }, "num_coins", 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    Build();
    world->Step(kStep);
    EXPECT_FALSE(fs::exists(dir.path() / "save.json")) << "a frame without progress writes nothing";
    gm().StartLevel(0, 0);
    c.make(gm());
    // One frame is all the game gets: no pause, no call of Save() and no shutdown before the file
    // is looked at.
    world->Step(kStep);
    ASSERT_TRUE(fs::exists(dir.path() / "save.json"));
    EXPECT_EQ(SavedPart()[c.key], c.saved);
    world.reset();
  }
}

TEST_F(SaveRecoveryTest, ACopyOnAFolderInUseReadsItAndWritesNothingThere) {
  dataReadOnly = true;
  // Elsewhere a broken save is moved aside and a backup read with changes is kept as a copy. Both
  // are set up here because neither may happen in a read-only folder.
  dir.Write("save.json", "not a save");
  dir.Write("save.json.bak", SaveWith("num_coins", R"("abc")"));
  Build();
  EXPECT_EQ(gm().progress.LastCompletedLevel, 2) << "the backup is read";
  // From here on come the occasions for writing: the end of a frame with progress, a pause, a
  // direct save and the shutdown.
  gm().LevelCompleted(3);
  world->Step(kStep);
  world->SendApplicationPause(true);
  // A direct save must report that it could not write, not pass over it in silence.
  EXPECT_TRUE(SaveManager::Of(*world)->Save());
  world->Shutdown();
  // The world goes before the files are compared, so that a write on its way out would be seen
  // too.
  world.reset();
  EXPECT_EQ(Text("save.json"), "not a save");
  EXPECT_EQ(Named(""), (std::vector<std::string>{"save.json", "save.json.bak"})) << "nothing moved, kept or added";
}

}  // namespace
}  // namespace vajeh
