/*
 * Checks nesting with a linear scan that builds nothing, then parses with exceptions turned off,
 * so both kinds of refusal come back as an empty optional.
 */
#include "engine/core/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {

bool JsonNestsWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a maxDepth of 2, [[1]] passes, while the third bracket of [[[1]]] ends the scan.
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, int maxDepth) {
  if (!JsonNestsWithin(text, maxDepth)) return std::nullopt;
  auto parsed = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

}  // namespace engine
