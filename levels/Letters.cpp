#include "levels/Letters.h"

#include <algorithm>

#include "engine/text/Shaping.h"

namespace vajeh::levels {

bool IsWhiteSpace(char16_t c) {
  return (c >= 0x0009 && c <= 0x000D) || c == 0x0020 || c == 0x0085 || c == 0x00A0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::u16string CleanPiece(std::u16string_view piece) {
  std::u16string out(piece);
  std::erase(out, u'\r');
  auto first = std::find_if_not(out.begin(), out.end(), IsWhiteSpace);
  auto last = std::find_if_not(out.rbegin(), out.rend(), IsWhiteSpace).base();
  return first < last ? std::u16string(first, last) : std::u16string();
}

bool IsTileLetter(char16_t c) {
  if (c >= u'A' && c <= u'Z') return true;
  if (c >= 0x0621 && c <= 0x063A) return true;         // hamza to ghain
  if (c >= 0x0641 && c <= 0x0648) return c != 0x0643;  // feh to waw, but not Arabic kaf
  switch (c) {
    case 0x067E:
    case 0x0686:
    case 0x0698:
    case 0x06A9:
    case 0x06AF:
    case 0x06CC: return true;  // peh, tcheh, jeh, keheh, gaf, Persian yeh
    default: return false;
  }
}

bool IsTileWord(std::u16string_view word) { return std::all_of(word.begin(), word.end(), IsTileLetter); }

std::u16string NormaliseWord(std::u16string_view word) {
  constexpr char16_t kTatweel = 0x0640, kZwnj = 0x200C;
  std::u16string out;
  out.reserve(word.size());
  for (char16_t c : word) {
    if (c == kTatweel || c == kZwnj || engine::IsVowelMark(c)) continue;
    if (c == 0x064A || c == 0x0649) c = 0x06CC;
    if (c == 0x0643) c = 0x06A9;
    out.push_back(c);
  }
  return out;
}

}  // namespace vajeh::levels
