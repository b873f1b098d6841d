#pragma once
// The popup "poet", the verse album: the poets of the content, each under a
// heading with their verses in level order. A verse whose level the player has
// completed (up to the game manager's LastCompletedLevel) shows whole (its couplet, the poet and the level number) from
// `poetTemplate`; any other shows locked, with the level number, from
// `EmptypoetTemplate`. The list scrolls in `poetScroll`.
//
// The templates are filled by the names of their children: a verse's "First"
// and "Second" half-lines and "Caption" (poet and level), a locked verse's
// "Caption", a heading's "Name" and "Count" (the poet's verses completed of all).
//
// Reports "album" to scripted runs while it shows: the verses `completed` of
// `verses`, the list's `scroll` and `maxScroll`, and each poet's `writer`,
// `name` and verses (`level`, `unlocked`, and the `couplet` shown when unlocked).

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "board/complete/VerseAlbum.h"
#include "engine/core/Handle.h"
#include "engine/core/StateReporter.h"
#include "framework/ui/Popup.h"
#include "levels/VerseCouplet.h"
#include "progress/GameConfig.h"

namespace engine {
class ScrollRect;
class Text;
}  // namespace engine

namespace vajeh {

class PoetPopup final : public Popup, public engine::IStateReporter {
 public:
  engine::Handle<engine::GameObject> poetTemplate;         // a completed verse
  engine::Handle<engine::GameObject> EmptypoetTemplate;    // a verse not yet completed
  engine::Handle<engine::GameObject> poetHeadingTemplate;  // a poet's name over their verses
  engine::Handle<engine::GameObject> poetContainer;
  engine::Handle<engine::ScrollRect> poetScroll;
  engine::Handle<engine::Text> countText;  // the verses completed of all
  // The album; when empty at the first showing it is built from the game
  // manager's packs, `couplets` and `albumPoets`.
  std::vector<PoetInfo> poets;
  std::vector<AlbumPoetConfig> albumPoets;
  levels::CoupletMap couplets;

  // Shows the popup and fills the list. `id` is a level number: the list opens
  // at that level's verse; any other number opens it at the top.
  void ShowPoets(int id);
  // The items made by the last ShowPoets, headings and verses, in order.
  const std::vector<engine::Handle<engine::GameObject>>& items() const { return items_; }

  void ReportState(nlohmann::ordered_json& state) const override;

 private:
  struct Tally {
    size_t completed = 0;
    size_t all = 0;
  };

  void ClearItems();
  Tally Count(const PoetInfo& poet) const;
  bool IsCompleted(int level) const;
  engine::GameObject* AddItem(const engine::Handle<engine::GameObject>& source);
  void AddPoet(const PoetInfo& poet, int openAt);
  void AddVerse(const PoetInfo& poet, const levels::TextAsset& verse, int level, int openAt);
  void ShowCount();
  void ScrollTo(const engine::GameObject* item);

  std::vector<engine::Handle<engine::GameObject>> items_;
  bool albumBuilt_ = false;
  engine::Handle<engine::GameObject> openAtItem_;
};

}  // namespace vajeh
