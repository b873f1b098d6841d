#include "levels/LevelGenerator.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <unordered_set>

#include "engine/core/Files.h"
#include "engine/core/Utf.h"
#include "levels/Typography.h"

namespace vajeh::levels {

namespace {

constexpr int kMaxFiles = 100000;
constexpr int kMaxWordsPerLevel = 64;

bool Usable(std::u16string_view piece) {
  return !piece.empty() && piece.find(u' ') == std::u16string_view::npos &&
         piece.find(kZwnj) == std::u16string_view::npos;
}

}  // namespace

std::u16string LevelBatchSettings::Hint() const { return u"کلمه که با حرف " + letter + u" شروع میشه "; }

std::optional<std::string> LevelBatchSettings::Problem() const {
  if (letter.empty()) return "the letter is empty";
  if (fileCount < 1 || fileCount > kMaxFiles) return "the file count must be from 1 to " + std::to_string(kMaxFiles);
  if (minWords < 1 || maxWords > kMaxWordsPerLevel || minWords > maxWords) {
    return "the words per level must be from 1 to " + std::to_string(kMaxWordsPerLevel) + ", the least first";
  }
  return std::nullopt;
}

std::vector<std::u16string> CandidateWords(std::u16string_view wordList, std::u16string_view letter) {
  std::vector<std::u16string> kept;
  std::unordered_set<std::u16string_view> seen;
  size_t start = 0;
  while (start <= wordList.size()) {
    size_t end = std::min(wordList.find(u'\n', start), wordList.size());
    std::u16string_view piece = wordList.substr(start, end - start);
    start = end + 1;
    if (!piece.starts_with(letter) || !Usable(piece) || !seen.insert(piece).second) continue;
    kept.emplace_back(piece);
  }
  return kept;
}

std::vector<std::u16string> DrawLevelWords(const std::vector<std::u16string>& candidates, int count,
                                           RandomSource& random) {
  std::vector<int> keys(candidates.size());
  for (int& key : keys) key = random.Range(0, INT_MAX);
  std::vector<size_t> order(candidates.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
  std::vector<std::u16string> words;
  for (size_t i = 0; i < order.size() && static_cast<int>(words.size()) < count; ++i) {
    words.push_back(candidates[order[i]]);
  }
  return words;
}

std::string GeneratedLevelText(std::u16string_view hint, const std::vector<std::u16string>& words) {
  std::u16string answer;
  for (const auto& word : words) answer += (answer.empty() ? u"" : u" - ") + word;
  std::u16string text = std::u16string(hint) + u"\n0\n" + answer;
  for (const auto& word : words) text += u"\n" + word;
  return engine::Utf16ToUtf8(text);
}

std::string GeneratedFileName(int fileNumber) { return std::to_string(fileNumber) + " save.txt"; }

std::optional<std::string> WriteLevelBatch(
    const LevelBatchSettings& settings, std::u16string_view wordList, const std::filesystem::path& outDir,
    uint32_t seed, const std::function<void(int, const std::vector<std::u16string>&)>& onLevel) {
  if (auto problem = settings.Problem()) return *problem;
  std::vector<std::u16string> candidates = CandidateWords(wordList, settings.letter);
  // Any level may draw the most words, so a shorter list could stop the batch half-way.
  if (static_cast<int>(candidates.size()) < settings.maxWords) {
    return "only " + std::to_string(candidates.size()) + " usable words begin with " +
           engine::Utf16ToUtf8(settings.letter) + ", and a level may need " + std::to_string(settings.maxWords) +
           "; no file was written";
  }
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  if (ec) return "cannot make the folder " + outDir.string() + ": " + ec.message();
  const std::u16string hint = settings.Hint();
  for (int j = 0; j < settings.fileCount; ++j) {
    SeededRandom random(seed + static_cast<uint32_t>(j));
    int count = random.Range(settings.minWords, settings.maxWords + 1);
    std::vector<std::u16string> words = DrawLevelWords(candidates, count, random);
    if (onLevel) onLevel(j, words);
    if (auto error = engine::WriteFileAtomic(outDir / GeneratedFileName(j), GeneratedLevelText(hint, words))) {
      return GeneratedFileName(j) + ": " + *error;
    }
  }
  return std::nullopt;
}

}  // namespace vajeh::levels
