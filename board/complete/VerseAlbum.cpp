#include "board/complete/VerseAlbum.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Utf.h"
#include "levels/Letters.h"
#include "levels/LevelTypes.h"
#include "levels/Typography.h"

namespace vajeh {
namespace {

// The verse as the album keeps it: the couplet, else the answer in reading order.
std::u16string VerseText(levels::LevelData& level, const levels::CoupletMap& couplets) {
  if (auto it = couplets.find(level.LevelNumber()); it != couplets.end()) {
    return it->second.first + u"\n" + it->second.second;
  }
  const std::u16string& answer = level.LevelAnsware();
  return levels::IsStoredShaped(level.LevelNumber()) ? levels::UnshapeToReadingOrder(answer) : answer;
}

PoetInfo& PoetOf(std::vector<PoetInfo>& album, const std::string& writer) {
  auto it = std::ranges::find(album, writer, &PoetInfo::poetWriter);
  if (it != album.end()) return *it;
  PoetInfo& poet = album.emplace_back();
  poet.poetWriter = writer;
  poet.poetName = writer;
  return poet;
}

}  // namespace

std::vector<PoetInfo> BuildVerseAlbum(const std::vector<AlbumPoetConfig>& albumPoets,
                                      std::vector<levels::PackInfo>& packs, const levels::CoupletMap& couplets) {
  std::vector<PoetInfo> album;
  for (const AlbumPoetConfig& config : albumPoets) {
    PoetInfo& poet = album.emplace_back();
    poet.poetWriter = config.writer;
    poet.poetName = config.name.empty() ? config.writer : config.name;
  }
  for (levels::PackInfo& pack : packs) {
    for (levels::LevelData& level : pack.LevelDatas) {
      if (level.LoadError() || !levels::IsVerseLevel(level.LevelType())) continue;
      const std::string writer = engine::Utf16ToUtf8(levels::CleanPiece(level.Writer().value_or(u"")));
      PoetOf(album, writer)
          .Poets.push_back(levels::TextAsset::FromText(std::to_string(level.LevelNumber()),
                                                       engine::Utf16ToUtf8(VerseText(level, couplets))));
    }
  }
  std::erase_if(album, [](const PoetInfo& poet) { return poet.Poets.empty(); });
  for (size_t i = 0; i < album.size(); ++i) album[i].id = static_cast<int>(i);
  return album;
}

std::vector<std::u16string> VerseLines(const levels::TextAsset& verse) {
  const std::u16string text = engine::Utf8ToUtf16(verse.Read().value_or(""));
  const size_t feed = text.find(u'\n');
  if (feed == std::u16string::npos) return {text};
  return {text.substr(0, feed), text.substr(feed + 1)};
}

std::optional<int> VerseLevel(const levels::TextAsset& verse) {
  const std::string& name = verse.name();
  int value = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (name.empty() || error != std::errc() || end != name.data() + name.size() || value < 1) return std::nullopt;
  return value;
}

}  // namespace vajeh
