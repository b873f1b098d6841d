#pragma once
// The one reader of whole numbers in level files, level sources and the level
// tools: ASCII digits with an optional sign ("+3" too, which stored level files
// hold), fitting 32 bits, and nothing else around them.

#include <optional>
#include <string_view>

namespace vajeh::levels {

std::optional<int> ParseDecimal(std::string_view text);
// Any code unit beyond ASCII makes the text no number.
std::optional<int> ParseDecimal(std::u16string_view text);

}  // namespace vajeh::levels
