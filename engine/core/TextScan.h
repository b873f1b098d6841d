#pragma once
// Reading fixed-width fields from text, for the small date and time formats.

#include <string_view>

namespace engine {

// Reads `count` decimal digits at `i` into `out`, moving `i` past them.
inline bool ScanDigits(std::string_view s, size_t& i, size_t count, int& out) {
  out = 0;
  for (size_t k = 0; k < count; ++k, ++i) {
    if (i >= s.size() || s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

// Moves `i` past the character `c`, when it is there.
inline bool ScanChar(std::string_view s, size_t& i, char c) {
  if (i >= s.size() || s[i] != c) return false;
  ++i;
  return true;
}

}  // namespace engine
