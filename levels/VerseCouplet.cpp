#include "levels/VerseCouplet.h"

#include <algorithm>

#include "levels/Letters.h"
#include "levels/LevelTypes.h"
#include "levels/Typography.h"

namespace vajeh::levels {
namespace {

size_t Letters(std::u16string_view text) {
  return static_cast<size_t>(
      std::count_if(text.begin(), text.end(), [](char16_t c) { return !IsWhiteSpace(c) && c != kZwnj; }));
}

}  // namespace

bool IsVerseLevel(int levelType) {
  return levelType == static_cast<int>(LevelKind::FirstHemistich) ||
         levelType == static_cast<int>(LevelKind::SecondHemistich);
}

bool ReadsAsOtherHalfLine(std::u16string_view hint, std::u16string_view answer) {
  // A half-line may ask something on its way ("... چیست دولت؟ ..."); a hint that
  // ends in a question mark asks the player.
  const std::u16string trimmed = CleanPiece(hint);
  if (trimmed.ends_with(u'?') || trimmed.ends_with(u'\u061F')) return false;
  const size_t h = Letters(hint), a = Letters(answer);
  if (h == 0 || a == 0 || hint == answer) return false;
  return 3 * std::max(h, a) <= 5 * std::min(h, a);
}

std::optional<Couplet> VerseCouplet(int levelType, std::u16string_view hint, std::u16string_view answer,
                                    const std::optional<std::u16string>& otherHalf) {
  if (!IsVerseLevel(levelType)) return std::nullopt;
  std::u16string other;
  if (otherHalf && !otherHalf->empty()) {
    other = *otherHalf;
  } else if (ReadsAsOtherHalfLine(hint, answer)) {
    other = std::u16string(hint);
  } else {
    return std::nullopt;
  }
  if (levelType == static_cast<int>(LevelKind::FirstHemistich)) return Couplet{std::u16string(answer), other};
  return Couplet{other, std::u16string(answer)};
}

}  // namespace vajeh::levels
