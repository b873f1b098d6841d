/*
 * Converts between UTF-8 and UTF-16 one code point at a time. DecodeUtf8 does the validation for
 * the UTF-8 readers, which differ in their answer to a bad sequence: stop, or put in U+FFFD and go
 * on. The decoders move the caller's index past what they consumed, so the loops have no step of
 * their own.
 */
#include "engine/core/Utf.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i`; returns false for an invalid sequence and
// moves `i` past the bytes it consumed.
bool DecodeUtf8(std::string_view s, size_t& i, char32_t& out) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b0 = byte(i);
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    out = b0;
    ++i;
    return true;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1Fu;
    // The smallest code point that needs this length. C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0Fu;
    min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07u;
    min = 0x10000;
  } else {
    ++i;
    return false;
  }
  ++i;
  for (int k = 0; k < extra; ++k, ++i) {
    // The index stays on the byte that broke the sequence, so it is decoded afresh: E2 41 becomes
    // U+FFFD and then the letter A.
    if (i >= s.size() || (byte(i) & 0xC0) != 0x80) return false;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (byte(i) & 0x3Fu);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  out = cp;
  return true;
}

void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    // U+1F600 leaves 0xF600; its upper ten bits, 0x3D, give D83D and its lower ten, 0x200, give
    // DE00.
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

}  // namespace

// Does not check `cp`: the caller must pass a code point up to U+10FFFF that is not a surrogate.
void AppendUtf8(std::string& out, char32_t cp) {
  auto put = [&](char32_t v) { out.push_back(static_cast<char>(v)); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}

bool IsValidUtf8(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    if (!DecodeUtf8(utf8, i, cp)) return false;
  }
  return true;
}

std::optional<std::u16string> TryUtf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for the whole result: one to three bytes become one unit, and four bytes become two.
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    if (!DecodeUtf8(utf8, i, cp)) return std::nullopt;
    AppendUtf16(out, cp);
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    AppendUtf16(out, DecodeUtf8(utf8, i, cp) ? cp : kReplacement);
  }
  return out;
}

char32_t NextCodePoint(std::u16string_view utf16, size_t& at) {
  char32_t unit = utf16[at++];
  bool high = unit >= 0xD800 && unit <= 0xDBFF;
  // A high surrogate without a low one after it is consumed alone, and the next unit is read on
  // its own.
  if (high && at < utf16.size() && utf16[at] >= 0xDC00 && utf16[at] <= 0xDFFF) {
    return 0x10000 + ((unit - 0xD800) << 10) + (utf16[at++] - 0xDC00u);
  }
  return unit >= 0xD800 && unit <= 0xDFFF ? kReplacement : unit;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size() * 2);
  for (size_t at = 0; at < utf16.size();) AppendUtf8(out, NextCodePoint(utf16, at));
  return out;
}

}  // namespace engine
