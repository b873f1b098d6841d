#pragma once
// One level, read from its level file.
//
// Level file: line 0 the hint, line 1 the level type, line 2 the answer, then the
// words one per line; for types 2, 3 and 8 the last line is the writer, taken whole.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/TextAsset.h"

namespace vajeh::levels {

struct ParsedLevel {
  std::u16string hint;
  std::optional<std::u16string> writer;
  int levelType = 0;
  std::u16string levelAnsware;
  std::vector<std::u16string> words;
};

// Parses `content` into `out`, field by field in file order; on failure the
// fields before it keep what was read. Returns the reason of a failure.
std::optional<std::string> ParseLevelFile(std::u16string_view content, ParsedLevel& out);

// Whether a level of this type ends with a writer line (2, 3 and 8).
bool HasWriterLine(int levelType);

class LevelData {
 public:
  LevelData(TextAsset levelFile, int levelNumber);

  // Reads and parses the level file. Returns the reason when the file cannot be
  // read or is malformed; the accessors below then log it once and return what
  // was read before the failure. They log an unknown level type once too.
  std::optional<std::string> LoadLevelFile();
  // Why the file could not be read or parsed; nullopt when it was.
  const std::optional<std::string>& LoadError();

  const std::u16string& Hint();
  const std::optional<std::u16string>& Writer();
  const std::u16string& LevelAnsware();
  int LevelType();
  // A list of the caller's own, which it may hand to another thread.
  std::vector<std::u16string> Words();

  int LevelNumber() const { return levelNumber; }
  // The greatest word length, computed on first use; INT_MIN for a level without words.
  int MaxWordLength();
  bool IsWordInLevel(std::u16string_view word);

  const TextAsset& LevelFile() const { return levelFile; }

 private:
  const ParsedLevel& Parsed();
  std::optional<std::string> ReadAndParse();
  std::string Where() const;

  TextAsset levelFile;
  int levelNumber;
  int maxWordLength = -1;
  ParsedLevel parsed;
  bool loaded = false;
  std::optional<std::string> loadError;
};

}  // namespace vajeh::levels
