#pragma once
// The keyboard's cursor on the board: a ring over one tile that the arrows move,
// and selections made with the keys. Space or Enter starts a selection on the
// cursor's tile; the arrows then pull its end along the start's row or column as
// a drag would, the cursor staying on the last tile selected; Space or Enter
// again ends it and hands the word in; Cancel drops it. The grid does all the
// selecting, through the same path as a drag.
//
// The cursor keeps its cell while hidden and comes back on the nearest tile.

#include <optional>

#include "board/grid/GridCursor.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace vajeh {

class GridHandler;

class BoardCursor final : public engine::Component {
 public:
  engine::Handle<GridHandler> grid;         // configured
  engine::Handle<engine::GameObject> ring;  // configured: drawn round the cursor's tile
  float ringMargin = 4;                     // canvas units round the cell

  bool shown() const { return shown_; }
  // The cursor's cell while it is shown on a tile.
  std::optional<grid::CellPos> cell() const;
  // A selection made with the keys is going on.
  bool selecting() const { return selecting_; }

  // Shows a hidden cursor where it was; moves a shown one, or the end of its selection.
  void Arrow(grid::Arrow arrow);
  // Shows a hidden cursor; starts a selection, or ends the one going on.
  void Toggle();
  // Drops a selection made with the keys; false when none was going on.
  bool Cancel();
  // Hides the cursor and drops its selection.
  void Hide();

  void LateUpdate() override;

 private:
  bool Show();
  void FollowSelection();
  void PlaceRing();

  grid::CellPos at_{};
  bool placed_ = false;  // `at_` was put on a tile of some board
  bool shown_ = false;
  bool selecting_ = false;
};

}  // namespace vajeh
