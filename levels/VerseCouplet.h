#pragma once
// The whole couplet of a verse level. A level of type 2 asks for the first
// half-line of a couplet and a level of type 3 for the second; the content
// gives the other half-line as the level's hint, so hint and answer together
// are the couplet. Where a level's hint is something else, its source names
// the other half-line itself (`couplet:`).

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vajeh::levels {

// Both half-lines, in reading order.
struct Couplet {
  std::u16string first;
  std::u16string second;

  bool operator==(const Couplet&) const = default;
};

// The couplets of the content by level number.
using CoupletMap = std::map<int, Couplet>;

// Types 2 and 3: the levels whose answer is a half-line of a couplet.
bool IsVerseLevel(int levelType);

// Whether a hint can be the other half-line of `answer`: it does not end in a
// question mark, it is not the answer again, and the two are about as long, as
// half-lines in one metre are (neither holds more than 5/3 of the other's letters).
bool ReadsAsOtherHalfLine(std::u16string_view hint, std::u16string_view answer);

// The couplet of a verse level: `otherHalf` when the source gives it, else the
// hint when it reads as the other half-line; the answer is the first half-line
// of a type-2 level and the second of a type-3 level. Nullopt for other types
// and for a verse level whose other half-line is not known.
std::optional<Couplet> VerseCouplet(int levelType, std::u16string_view hint, std::u16string_view answer,
                                    const std::optional<std::u16string>& otherHalf);

}  // namespace vajeh::levels
