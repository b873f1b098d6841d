/*
 * Checks how verse levels are gathered from the packs into an album by poet, and which lines a
 * verse shows. Packs are built from level texts in memory, numbered with NumberLevels and passed
 * to BuildVerseAlbum along with the configured poets and the couplets; VerseLines and VerseLevel
 * then read single verses of the result. Numbering has to come first, since a verse is named by
 * its level's number.
 */
#include "board/complete/VerseAlbum.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "engine/text/Shaping.h"

namespace vajeh {
namespace {

using levels::TextAsset;

// Every asset gets the same name, "level", so the numbers found in the album can't come from the
// file names.
levels::PackInfo PackOf(std::vector<std::string> files) {
  levels::PackInfo pack;
  for (std::string& file : files) pack.levelFiles.push_back(TextAsset::FromText("level", std::move(file)));
  return pack;
}

std::vector<std::string> Names(const PoetInfo& poet) {
  std::vector<std::string> names;
  for (const TextAsset& verse : poet.Poets) names.push_back(verse.name());
  return names;
}

TEST(VerseAlbum, GathersEachPoetsVersesInLevelOrderInTheAlbumsOrder) {
  // The packs hold levels 1 to 4 and 5 to 8. Types 2 and 3 are verses, 0 and 8 are not. Level 4
  // cannot be read but still takes its number, so A's second verse is level 6 and not 5.
  std::vector<levels::PackInfo> packs = {
      PackOf({"h\n0\na\nw", "h\n2\na2\nw\nA", "h\n3\na3\nw\n B \r", "not a level"}),
      PackOf({"h\n8\na\nw\nS", "h\n3\na6\nw\nA", "h\n2\na7\nw\nC", "h\n2\na8\nw\nE"}),
  };
  levels::NumberLevels(packs);
  // A has an empty display name, for which the album falls back to the writer's own.
  const std::vector<AlbumPoetConfig> config = {{"B", "Poet B"}, {"A", ""}, {"D", "Poet D"}};
  engine::Log::SetStderrEnabled(false);
  const std::vector<PoetInfo> album = BuildVerseAlbum(config, packs, {});
  engine::Log::SetStderrEnabled(true);

  // B and A as listed (D has no verse); C and E, whom the list does not know, after them as they come.
  ASSERT_EQ(album.size(), 4u);
  // Ids follow the album's final order: D, without a verse, uses none up, and C and E continue
  // after A with 2 and 3.
  const std::vector<std::tuple<int, std::string, std::string, std::vector<std::string>>> expected = {
      {0, "Poet B", "B", {"3"}}, {1, "A", "A", {"2", "6"}}, {2, "C", "C", {"7"}}, {3, "E", "E", {"8"}}};
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto& [id, name, writer, levels] = expected[i];
    SCOPED_TRACE(writer);
    EXPECT_EQ(album[i].id, id);
    EXPECT_EQ(album[i].poetName, name);
    EXPECT_EQ(album[i].poetWriter, writer) << "the writer line is matched cleaned";
    EXPECT_EQ(Names(album[i]), levels) << "verse levels only, the unreadable level left out";
  }
}

TEST(VerseAlbum, AVerseIsItsCoupletOrElseTheAnswerInReadingOrder) {
  // Levels up to 530 store their answer shaped; level 531 in reading order.
  std::vector<levels::PackInfo> packs(1);
  for (int n = 1; n <= 531; ++n) {
    const std::u16string answer = n <= 530 ? engine::ShapeRtl(u"به نام خداوند") : u"ز دانش دل";
    // Levels 1, 530 and 531 are verses; the others have type 0 and are there to bring the
    // numbering up to the change of storage.
    std::string file =
        "h\n" + std::string(n == 1 || n >= 530 ? "2" : "0") + "\n" + engine::Utf16ToUtf8(answer) + "\nw\nP";
    packs[0].levelFiles.push_back(TextAsset::FromText("level", file));
  }
  levels::NumberLevels(packs);
  const levels::CoupletMap couplets = {{1, {u"به نام خداوند جان و خرد", u"کزین برتر اندیشه برنگذرد"}}};
  const std::vector<PoetInfo> album = BuildVerseAlbum({{"P", "P"}}, packs, couplets);
  ASSERT_EQ(album.size(), 1u);
  ASSERT_EQ(Names(album[0]), (std::vector<std::string>{"1", "530", "531"}));
  // Level 1 has an answer as well, but its couplet goes first and gives two lines.
  EXPECT_EQ(VerseLines(album[0].Poets[0]),
            (std::vector<std::u16string>{u"به نام خداوند جان و خرد", u"کزین برتر اندیشه برنگذرد"}));
  // The answers on both sides of the limit come out in reading order: 530 is turned back from its
  // shaped form and 531 is taken as stored.
  EXPECT_EQ(VerseLines(album[0].Poets[1]), std::vector<std::u16string>{u"به نام خداوند"});
  EXPECT_EQ(VerseLines(album[0].Poets[2]), std::vector<std::u16string>{u"ز دانش دل"});
}

TEST(VerseAlbum, AVerseIsNamedByItsLevelNumber) {
  // A name counts when the whole of it is a positive number that fits an int. Signs, blanks,
  // trailing letters, zero and a value beyond the range give no level.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {{"12", 12},
                                                                         {"1", 1},
                                                                         {"0", std::nullopt},
                                                                         {"-3", std::nullopt},
                                                                         {"", std::nullopt},
                                                                         {"12a", std::nullopt},
                                                                         {" 12", std::nullopt},
                                                                         {"99999999999", std::nullopt}};
  for (const auto& [name, level] : cases) {
    EXPECT_EQ(VerseLevel(TextAsset::FromText(name, "")), level) << '"' << name << '"';
  }
}

}  // namespace
}  // namespace vajeh
