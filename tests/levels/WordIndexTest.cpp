// The extra words' index: found in place, built the same in memory and on disk,
// and every file that is not a whole index refused so the game plays without it.

#include "levels/WordIndex.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "levels/TextAsset.h"
#include "tests/support/SaveTestSupport.h"

namespace vajeh::levels {
namespace {

namespace fs = std::filesystem;

TEST(WordIndex, FindsExactlyItsWordsInCodeUnitOrderWithoutRepeats) {
  // The repeated word must collapse, so five words in give four out. Order goes by UTF-16 code
  // unit, not by the Persian alphabet, and a word comes before the longer word that begins with
  // it.
  const WordIndex words = WordIndex::FromWords({u"کتاب", u"سلام", u"باران", u"کتاب", u"کتابخانه"});
  ASSERT_EQ(words.size(), 4u);
  EXPECT_EQ(words[0], u"باران");
  EXPECT_EQ(words[1], u"سلام");
  EXPECT_EQ(words[2], u"کتاب");
  EXPECT_EQ(words[3], u"کتابخانه");
  for (std::u16string_view member : {u"باران", u"سلام", u"کتاب", u"کتابخانه"}) EXPECT_TRUE(words.Contains(member));
  // Near misses for a search in a sorted list: the empty word, the beginning of a held word, a
  // held word with a letter or a space added, and single letters that sort before the first entry
  // and after the last.
  for (std::u16string_view other : {u"", u"کتا", u"کتابه", u"آ", u"ی", u"سلام "}) EXPECT_FALSE(words.Contains(other));
  EXPECT_FALSE(WordIndex().Contains(u"کتاب"));
  EXPECT_TRUE(WordIndex::FromWords({}).empty());
}

TEST(WordIndex, AFileMappedFromDiskAnswersAsTheIndexInMemory) {
  std::vector<std::u16string> list;
  // 7919 and 5000 share no factor, so the products modulo 5000 hit each number from 0 to 4999
  // once, out of order: 0, 2919, 838 and so on. The list is therefore unsorted but free of
  // repeats, which is why the size must come out as exactly 5000.
  for (int i = 0; i < 5000; ++i) list.push_back(engine::Utf8ToUtf16("واژه" + std::to_string(i * 7919 % 5000)));
  const testing::TempDir folder;
  folder.Write("words.idx", EncodeWordIndex(list));
  const WordIndex mapped = WordIndex::Open(folder.path() / "words.idx");
  const WordIndex held = WordIndex::FromWords(list);
  ASSERT_EQ(mapped.size(), 5000u);
  for (size_t i = 0; i < held.size(); ++i) ASSERT_EQ(mapped[i], held[i]) << i;
  for (const std::u16string& w : list) ASSERT_TRUE(mapped.Contains(w)) << engine::Utf16ToUtf8(w);
  // The numbers stop at 4999, so this word is just outside the list although it shares its
  // beginning with the held ones.
  EXPECT_FALSE(mapped.Contains(u"واژه5000"));
}

TEST(WordIndex, FilesThatAreNoWholeIndexAreRefusedWithALogLineAndGiveNoWords) {
  const std::string good = EncodeWordIndex({u"سلام", u"کتاب"});
  std::string wrongMagic = good;
  wrongMagic[0] = 'X';
  std::string disordered = good;  // the second word's end before the first's
  // The bytes spell 9 in little-endian order, while the two words have only 8 letters together.
  // The length is passed explicitly because the literal contains zero bytes, and the first of them
  // would otherwise end the string.
  disordered.replace(16 + 4, 4, std::string("\x09\0\0\0", 4));
  const testing::TempDir folder;
  fs::create_directories(folder.path() / "folder.idx");
  folder.Write("empty.idx", "");
  // One byte too few here and one too many in longer.idx must both be refused, so the size has to
  // match exactly.
  folder.Write("cut.idx", good.substr(0, good.size() - 1));
  folder.Write("header.idx", good.substr(0, 12));
  folder.Write("longer.idx", good + "x");
  folder.Write("magic.idx", wrongMagic);
  folder.Write("disordered.idx", disordered);
  folder.Write("words.txt", "سلام\nکتاب");
  {
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // file is resized.
    std::ofstream(folder.path() / "huge.idx") << good;
    fs::resize_file(folder.path() / "huge.idx", kMaxWordListBytes + 1);  // sparse: takes no disk
  }
  std::vector<std::string> lines;
  const int id = engine::Log::Subscribe([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  engine::Log::SetStderrEnabled(false);
  for (const char* name : {"missing.idx", "folder.idx", "empty.idx", "cut.idx", "header.idx", "longer.idx", "magic.idx",
                           "disordered.idx", "words.txt", "huge.idx"}) {
    SCOPED_TRACE(name);
    // Cleared for each file, so that a line logged for the previous one cannot satisfy the checks
    // below.
    lines.clear();
    const WordIndex words = WordIndex::Open(folder.path() / name);
    EXPECT_TRUE(words.empty());
    EXPECT_FALSE(words.Contains(u"سلام"));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("[WordIndex]"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find(name), std::string::npos) << lines.back();
  }
  engine::Log::SetStderrEnabled(true);
  engine::Log::Unsubscribe(id);
}

}  // namespace
}  // namespace vajeh::levels
