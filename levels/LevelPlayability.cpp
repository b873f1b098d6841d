#include "levels/LevelPlayability.h"

#include "levels/BoardCreator.h"

namespace vajeh::levels {

std::optional<std::string> UnplayableReason(LevelData& level) {
  if (const std::optional<std::string>& error = level.LoadError()) return *error;
  const std::vector<std::u16string> words = level.Words();
  if (words.empty()) return "the level has no words";
  const BoardSize size = PreferredBoardSize(words);
  return BoardCreator::RefusalReason(words, size.rows, size.cols);
}

}  // namespace vajeh::levels
