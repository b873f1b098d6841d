#pragma once
// Reading JSON text that comes from outside. Deep nesting is refused before the
// parse: a tree thousands of levels deep would overflow the stack of every later
// copy and dump of it.

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Whether the arrays and objects of `text` nest at most `maxDepth` deep (strings
// are skipped; whether the text is valid JSON is the parser's question).
bool JsonNestsWithin(std::string_view text, int maxDepth);

// The parsed text, or nothing when it is not valid JSON (UTF-8 included) or nests
// deeper than `maxDepth`.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, int maxDepth);

}  // namespace engine
