#pragma once
// Game text is UTF-16 (one code unit is one letter and one tile); files, JSON,
// logs and fonts speak UTF-8. These convert at the edges.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whether `utf8` is valid UTF-8 (no overlong forms, surrogates or bytes past U+10FFFF).
bool IsValidUtf8(std::string_view utf8);
// Invalid UTF-8 yields nullopt; use this for outside input.
std::optional<std::u16string> TryUtf8ToUtf16(std::string_view utf8);
// Invalid sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
// Appends the code point's UTF-8 bytes.
void AppendUtf8(std::string& out, char32_t cp);

// The code point that starts at `at` (before the end of `utf16`); `at` moves past
// its one or two code units. An unpaired surrogate is U+FFFD.
char32_t NextCodePoint(std::u16string_view utf16, size_t& at);

}  // namespace engine
