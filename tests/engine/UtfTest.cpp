/*
 * Decodes UTF-16 to code points and converts it to UTF-8 and back, mainly to pin down surrogates
 * that lack a partner. Such a unit becomes U+FFFD by itself, and decoding goes on with the next
 * unit.
 */
#include "engine/core/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<char32_t> CodePoints(std::u16string_view text) {
  std::vector<char32_t> out;
  // NextCodePoint moves `at` past what it read, two units for a pair, which is what ends the loop.
  for (size_t at = 0; at < text.size();) out.push_back(NextCodePoint(text, at));
  return out;
}

TEST(Utf, CodePointsPairSurrogatesAndReplaceUnpairedOnes) {
  struct Case {
    std::u16string text;
    std::vector<char32_t> codePoints;
  };
  const Case cases[] = {
      {u"واژه", {0x648, 0x627, 0x698, 0x647}},
      {u"a\U0001F600b", {'a', 0x1F600, 'b'}},
      {u"\xD83D", {0xFFFD}},                // a high surrogate at the end
      {u"\xD83Dx", {0xFFFD, 'x'}},          // ... before a letter
      {u"\xDE00\xD83D", {0xFFFD, 0xFFFD}},  // low before high is no pair
      {u"\xD83D\xD83D\xDE00", {0xFFFD, 0x1F600}},
  };
  for (const Case& c : cases) EXPECT_EQ(CodePoints(c.text), c.codePoints) << Utf16ToUtf8(c.text);
}

TEST(Utf, Utf16ToUtf8EncodesPairsAsOneCodePoint) {
  EXPECT_EQ(Utf16ToUtf8(u"\U0001F600"), "\xF0\x9F\x98\x80");
  // EF BF BD is U+FFFD for the lone surrogate, D9 87 the letter after it.
  EXPECT_EQ(Utf16ToUtf8(u"\xD83Dه"), "\xEF\xBF\xBD\xD9\x87");
  EXPECT_EQ(Utf8ToUtf16(Utf16ToUtf8(u"واژه 12")), u"واژه 12");
}

}  // namespace
}  // namespace engine
