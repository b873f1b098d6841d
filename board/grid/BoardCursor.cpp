#include "board/grid/BoardCursor.h"

#include "board/grid/GridHandler.h"
#include "engine/core/World.h"

namespace vajeh {

using grid::CellPos;

std::optional<CellPos> BoardCursor::cell() const {
  const GridHandler* g = grid.get();
  if (!shown_ || !g) return std::nullopt;
  const grid::TileRows tiles = g->TileMap();
  const auto row = static_cast<size_t>(at_.row);
  const auto col = static_cast<size_t>(at_.col);
  if (at_.row < 0 || at_.col < 0 || row >= tiles.size() || col >= tiles[row].size() || !tiles[row][col]) {
    return std::nullopt;
  }
  return at_;
}

// Onto the tile nearest to where it was (the first in reading order the first
// time); false when the board has no tile.
bool BoardCursor::Show() {
  GridHandler* g = grid.get();
  if (!g) return false;
  const grid::TileRows tiles = g->TileMap();
  std::optional<CellPos> on = placed_ ? grid::NearestTile(tiles, at_) : grid::FirstTile(tiles);
  if (!on) return false;
  at_ = *on;
  placed_ = true;
  shown_ = true;
  PlaceRing();
  return true;
}

void BoardCursor::Arrow(grid::Arrow arrow) {
  GridHandler* g = grid.get();
  if (!g) return;
  if (!shown_) {
    Show();
    return;
  }
  if (!selecting_) {
    at_ = grid::StepCursor(g->TileMap(), at_, arrow);
  } else {
    const int rows = static_cast<int>(g->grid.size());
    const int cols = rows > 0 ? static_cast<int>(g->grid.front().size()) : 0;
    const CellPos to = grid::StepWithin(at_, arrow, rows, cols);
    g->PointAtCell(to.row, to.col);
    FollowSelection();
  }
  PlaceRing();
}

void BoardCursor::Toggle() {
  GridHandler* g = grid.get();
  if (!g) return;
  if (!shown_) {
    Show();
    return;
  }
  if (selecting_) {
    g->ReleaseAtCell(at_.row, at_.col);
    // While tiles move the grid keeps the selection and this waits for the next press.
    selecting_ = g->selectState == GridHandler::SelectState::Selecting;
  } else if (g->selectState == GridHandler::SelectState::None && cell()) {
    g->PointAtCell(at_.row, at_.col);
    selecting_ = g->selectState == GridHandler::SelectState::Selecting;
  }
  PlaceRing();
}

bool BoardCursor::Cancel() {
  if (!selecting_) return false;
  selecting_ = false;
  if (GridHandler* g = grid.get()) g->DropSelection();
  PlaceRing();
  return true;
}

void BoardCursor::Hide() {
  Cancel();
  shown_ = false;
  PlaceRing();
}

// The cursor stays on the last tile selected: a blank cell or a step off the
// selection's line leaves it where the selection ends.
void BoardCursor::FollowSelection() {
  const GridHandler* g = grid.get();
  if (!g || g->selectedGridCells.empty()) return;
  const GridCell& last = *g->selectedGridCells.back();
  at_ = {last.row, last.col};
}

// Found words, drops, shuffles and a new level move tiles away from under the
// cursor: it goes to the nearest tile, and hides on a board without one.
void BoardCursor::LateUpdate() {
  GridHandler* g = grid.get();
  if (shown_ && g) {
    if (selecting_ && g->selectState == GridHandler::SelectState::None) selecting_ = false;
    if (!selecting_) {
      if (std::optional<CellPos> on = grid::NearestTile(g->TileMap(), at_)) at_ = *on;
    }
  }
  PlaceRing();
}

void BoardCursor::PlaceRing() {
  engine::GameObject* ringObject = ring.get();
  const GridHandler* g = grid.get();
  if (!ringObject || !g) return;
  const std::optional<CellPos> on = cell();
  ringObject->SetActive(on.has_value());
  if (!on) return;
  // Over the tiles, which a selection brings to the top of their container.
  ringObject->SetAsLastSibling();
  engine::RectTransform& r = ringObject->rect();
  r.localScale = {1, 1};
  r.SetWorldPosition(g->GetTilePosition(on->row, on->col));
  const float edge = g->activeTileSize + 2 * ringMargin;
  r.SetSize({edge, edge});
}

}  // namespace vajeh
