#pragma once
// The verse album's contents: the poets of the content's verse levels, each
// with their verses in level order. Built once from the packs, the couplets of
// the content manifest and the album's poets in game.json; whether a verse shows
// whole or locked is the player's progress, applied when the album is shown.

#include <optional>
#include <string>
#include <vector>

#include "levels/PackInfo.h"
#include "levels/TextAsset.h"
#include "levels/VerseCouplet.h"
#include "progress/GameConfig.h"

namespace vajeh {

// One poet of the album.
struct PoetInfo {
  int id = 0;              // the poet's place in the album, from 0
  std::string poetName;    // the album's heading, in reading order (UTF-8)
  std::string poetWriter;  // the writer as the poet's levels give it
  // One per verse, in level order, each named by its level number in decimal; its
  // text is the couplet in reading order, the first half-line, a line feed and the
  // second, or the level's answer alone where the content holds no couplet.
  std::vector<levels::TextAsset> Poets;
};

// The poets in the album's order; poets of the content that game.json does not
// list follow in the order of their first verse (check-content refuses them), and
// listed poets without a verse are left out. Levels that cannot be read are skipped.
std::vector<PoetInfo> BuildVerseAlbum(const std::vector<AlbumPoetConfig>& albumPoets,
                                      std::vector<levels::PackInfo>& packs, const levels::CoupletMap& couplets);

// The half-lines of a verse's text: two for a couplet, one for an answer alone.
std::vector<std::u16string> VerseLines(const levels::TextAsset& verse);
// The level number a verse is named by; nullopt for a name that is not one.
std::optional<int> VerseLevel(const levels::TextAsset& verse);

}  // namespace vajeh
