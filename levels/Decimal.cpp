/*
 * Parses with from_chars and accepts a number only when it uses up the whole text; the UTF-16
 * overload narrows to ASCII first.
 */
#include "levels/Decimal.h"

#include <charconv>
#include <string>

namespace vajeh::levels {

std::optional<int> ParseDecimal(std::string_view text) {
  // from_chars takes a minus sign but no plus sign.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // Without this, "+-3" would lose its plus and pass as -3.
    if (text.starts_with('-')) return std::nullopt;
  }
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "12a" stops short of the end; 2147483648 sets error.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> ParseDecimal(std::u16string_view text) {
  std::string ascii;
  for (char16_t c : text) {
    if (c > 0x7F) return std::nullopt;
    ascii.push_back(static_cast<char>(c));
  }
  return ParseDecimal(std::string_view(ascii));
}

}  // namespace vajeh::levels
