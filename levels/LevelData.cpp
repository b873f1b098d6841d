#include "levels/LevelData.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "levels/Decimal.h"
#include "levels/Letters.h"
#include "levels/LevelTypes.h"

namespace vajeh::levels {
namespace {

std::vector<std::u16string_view> CutAtLineFeeds(std::u16string_view content) {
  std::vector<std::u16string_view> pieces;
  size_t start = 0;
  while (true) {
    size_t end = content.find(u'\n', start);
    if (end == std::u16string_view::npos) break;
    pieces.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  pieces.push_back(content.substr(start));
  return pieces;
}

void AppendWord(std::vector<std::u16string>& words, std::u16string_view piece) {
  std::u16string word = CleanPiece(piece);
  if (word.empty() || std::find(words.begin(), words.end(), word) != words.end()) return;
  words.push_back(std::move(word));
}

}  // namespace

bool HasWriterLine(int levelType) { return levelType == 2 || levelType == 3 || levelType == 8; }

std::optional<std::string> ParseLevelFile(std::u16string_view content, ParsedLevel& out) {
  const std::vector<std::u16string_view> pieces = CutAtLineFeeds(content);
  const size_t n = pieces.size();
  out.hint = CleanPiece(pieces[0]);
  if (n < 2) return "the file has no type line (line 1)";
  std::u16string typeLine = CleanPiece(pieces[1]);
  std::optional<int> type = ParseDecimal(typeLine);
  if (!type) return "line 1 (the level type) is not a decimal integer: \"" + engine::Utf16ToUtf8(typeLine) + "\"";
  out.levelType = *type;
  if (n < 3) return "the file has no answer line (line 2)";
  out.levelAnsware = CleanPiece(pieces[2]);
  out.words.clear();
  if (HasWriterLine(out.levelType)) {
    for (size_t i = 3; i + 1 < n; ++i) AppendWord(out.words, pieces[i]);
    out.writer = std::u16string(pieces[n - 1]);
  } else {
    for (size_t i = 3; i < n; ++i) AppendWord(out.words, pieces[i]);
  }
  return std::nullopt;
}

LevelData::LevelData(TextAsset file, int number) : levelFile(std::move(file)), levelNumber(number) {}

std::optional<std::string> LevelData::LoadLevelFile() {
  loaded = true;
  loadError = ReadAndParse();
  return loadError;
}

std::optional<std::string> LevelData::ReadAndParse() {
  std::optional<std::string> text = levelFile.Read();
  if (!text) return "cannot read " + levelFile.name();
  std::optional<std::u16string> content = engine::TryUtf8ToUtf16(*text);
  if (!content) return levelFile.name() + " is not valid UTF-8";
  return ParseLevelFile(*content, parsed);
}

std::string LevelData::Where() const { return "level " + std::to_string(levelNumber) + " (" + levelFile.name() + ")"; }

const ParsedLevel& LevelData::Parsed() {
  if (!loaded) {
    if (std::optional<std::string> error = LoadLevelFile()) {
      engine::Log::Error("[LevelData] " + Where() + ": " + *error);
    } else if (!IsKnownLevelType(parsed.levelType)) {
      engine::Log::Warning("[LevelData] " + Where() + ": unknown level type " + std::to_string(parsed.levelType) +
                           ", played as a level of words without type captions");
    }
  }
  return parsed;
}

const std::optional<std::string>& LevelData::LoadError() {
  Parsed();
  return loadError;
}

const std::u16string& LevelData::Hint() { return Parsed().hint; }
const std::optional<std::u16string>& LevelData::Writer() { return Parsed().writer; }
const std::u16string& LevelData::LevelAnsware() { return Parsed().levelAnsware; }
int LevelData::LevelType() { return Parsed().levelType; }
std::vector<std::u16string> LevelData::Words() { return Parsed().words; }

int LevelData::MaxWordLength() {
  if (maxWordLength == -1) {
    int longest = INT_MIN;
    for (const std::u16string& word : Parsed().words) longest = std::max(longest, static_cast<int>(word.size()));
    maxWordLength = longest;
  }
  return maxWordLength;
}

bool LevelData::IsWordInLevel(std::u16string_view word) {
  const std::vector<std::u16string>& words = Parsed().words;
  return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace vajeh::levels
