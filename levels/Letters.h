#pragma once
// Letters as the board shows them: white space and cleaning of file lines, the
// letters a tile can show, and the normal form of words.

#include <string>
#include <string_view>

namespace vajeh::levels {

// Unicode white space (the characters a trim removes).
bool IsWhiteSpace(char16_t c);

// Every carriage return removed, then white space trimmed from both ends.
std::u16string CleanPiece(std::u16string_view piece);

// Persian letters, the Arabic hamza forms and teh marbuta, and A-Z.
bool IsTileLetter(char16_t c);
bool IsTileWord(std::u16string_view word);

// Arabic yeh and alef maksura become Persian yeh, Arabic kaf Persian keheh;
// tatweel, vowel marks and zero-width non-joiners are dropped.
std::u16string NormaliseWord(std::u16string_view word);

}  // namespace vajeh::levels
