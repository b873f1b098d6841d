/*
 * Drives ReadSave and WriteSave in a temporary directory and checks which source supplies the
 * save: the file, its backup, or an older text kept in the settings. Tests plant files by hand,
 * read through the fixture, and then inspect the directory itself, because reading also moves bad
 * files aside and deletes leftovers. A manual clock fixes the time that appears in the names of
 * files set aside. Errors are collected from the log, so a quiet new start can be told from a
 * reported failure.
 */
#include "framework/save/SaveFile.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "tests/support/SaveTestSupport.h"

namespace vajeh {
namespace {

namespace fs = std::filesystem;

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sub = engine::Log::Subscribe([this](engine::LogLevel level, std::string_view m) {
      if (level == engine::LogLevel::Error) errors.emplace_back(m);
    });
  }
  // The faults are set through static calls, not on the fixture, so they would outlast a test.
  // Clearing them here also covers a test that stops early at a failed ASSERT.
  void TearDown() override {
    engine::Log::Unsubscribe(sub);
    engine::FileFaults::FailWrites(false);
    engine::FileFaults::FailFsync(false);
  }
  std::optional<nlohmann::ordered_json> Read() {
    auto read = ReadSave(paths, settings, clock);
    if (!read) return std::nullopt;
    return read->root;
  }

  testing::TempDir dir;
  // Members are initialised in declaration order, so dir has to stay above paths.
  SavePaths paths = SavePaths::In(dir.path());
  engine::Settings settings;
  engine::ManualClock clock{*engine::ParseIso8601("2026-12-23T10:00:00Z")};
  std::vector<std::string> errors;
  int sub = 0;
};

TEST_F(SaveFileTest, NoFileAndNoOlderSettingMeansANewPlayer) {
  EXPECT_FALSE(Read());
  // Text that is not JSON in the older setting counts as no save at all, and is not logged as an
  // error.
  settings.SetString("saveFile", "no braces here");
  EXPECT_FALSE(Read());
  EXPECT_TRUE(errors.empty());
}

TEST_F(SaveFileTest, TheOlderStoredSettingIsReadWhenTheFileIsMissing) {
  settings.SetString("saveFile", R"({"game_manager":{"num_coins":40}})");
  auto save = Read();
  ASSERT_TRUE(save);
  EXPECT_EQ((*save)["game_manager"]["num_coins"], 40);
  dir.Write("save.json", R"({"game_manager":{"num_coins":7}})");
  EXPECT_EQ((*Read())["game_manager"]["num_coins"], 7) << "the file wins once it exists";
}

TEST_F(SaveFileTest, WritingKeepsThePreviousSaveAsBackup) {
  // WriteSave returns an error or nothing, so a false result means success.
  ASSERT_FALSE(WriteSave(paths, R"({"n":1})"));
  EXPECT_FALSE(fs::exists(paths.backup));
  ASSERT_FALSE(WriteSave(paths, R"({"n":2})"));
  EXPECT_EQ(engine::ReadFile(paths.file), R"({"n":2})");
  EXPECT_EQ(engine::ReadFile(paths.backup), R"({"n":1})");
}

TEST_F(SaveFileTest, AFailingDiskLeavesTheOldSaveByteForByte) {
  ASSERT_FALSE(WriteSave(paths, R"({"n":1})"));
  ASSERT_FALSE(WriteSave(paths, R"({"n":2})"));
  // Pass 0 fails the writes and pass 1 fails the fsync, each with the other fault off. The backup
  // is checked as well: if it were replaced before the new save had succeeded, it would hold n = 2
  // instead of 1.
  for (int fault = 0; fault < 2; ++fault) {
    engine::FileFaults::FailWrites(fault == 0);
    engine::FileFaults::FailFsync(fault == 1);
    auto error = WriteSave(paths, R"({"n":3})");
    EXPECT_TRUE(error);
    EXPECT_EQ(engine::ReadFile(paths.file), R"({"n":2})");
    EXPECT_EQ(engine::ReadFile(paths.backup), R"({"n":1})");
  }
}

TEST_F(SaveFileTest, AnUnreadableSaveFallsBackToTheBackupAndIsKeptAside) {
  struct Case {
    const char* name;
    const char* text;
  };
  const Case bad[] = {{"not json", "{\"game_manager\":"},
                      {"not an object", "[1,2,3]"},
                      {"invalid utf-8", "{\"a\":\"\xC3\x28\"}"},
                      {"empty", ""}};
  for (const Case& c : bad) {
    SCOPED_TRACE(c.name);
    // Each case needs an empty directory, because the clock stands still and the previous case
    // left its set-aside copy under the same name.
    fs::remove_all(dir.path());
    fs::create_directories(dir.path());
    errors.clear();
    dir.Write("save.json.bak", R"({"game_manager":{"num_coins":5}})");
    dir.Write("save.json", c.text);
    auto save = Read();
    ASSERT_TRUE(save);
    EXPECT_EQ((*save)["game_manager"]["num_coins"], 5);
    EXPECT_FALSE(fs::exists(paths.file));
    // The clock's 10:00:00 is written with milliseconds and no separators, hence 100000000.
    EXPECT_EQ(engine::ReadFile(dir.path() / "save.json.broken-20261223T100000000Z"), c.text);
    EXPECT_EQ(errors.size(), 1u);
  }
}

TEST_F(SaveFileTest, WhenTheBackupIsBadTooThePlayerStartsNewAndNothingIsLost) {
  dir.Write("save.json", "garbage");
  dir.Write("save.json.bak", "more garbage");
  settings.SetString("saveFile", R"({"game_manager":{"num_coins":99}})");
  EXPECT_FALSE(Read()) << "the older setting is only for players who never had a file";
  EXPECT_EQ(engine::ReadFile(dir.path() / "save.json.broken-20261223T100000000Z"), "garbage");
  EXPECT_EQ(engine::ReadFile(dir.path() / "save.json.bak.broken-20261223T100000000Z"), "more garbage");
  EXPECT_FALSE(errors.empty());
}

TEST_F(SaveFileTest, StaleTemporariesOfACutWriteAreRemoved) {
  dir.Write(".save.json.Ab12Cd", "half a save");
  dir.Write("save.json.bak.tmp", "half a backup");
  dir.Write("save.json", R"({"n":1})");
  EXPECT_TRUE(Read());
  EXPECT_FALSE(fs::exists(dir.path() / ".save.json.Ab12Cd"));
  EXPECT_FALSE(fs::exists(dir.path() / "save.json.bak.tmp"));
  EXPECT_TRUE(fs::exists(paths.file));
}

}  // namespace
}  // namespace vajeh
