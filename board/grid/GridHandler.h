#pragma once
// The board grid: the level's board as letter tiles in a container. It turns a
// press and drag into a straight run of selected tiles along the start's row
// or column, reports the run, and carries out what the game controller decides:
// shake, twist, or remove a found word's tiles, drop the tiles above and close
// empty columns, as the judge changed the level's board record.
// It also rearranges its tiles for a shuffled board and marks tile hints.
//
// A shuffle keeps the grid's cells and tile size and moves the tiles on screen
// to their new places, centred over the new board's columns; only a board with
// more rows or columns adds cells, and shrinks the tiles (in the same motion)
// when it would not fit otherwise.
//
// Reports "grid" to scripted runs: "rows" (the cells from row 0 up, "-" for a
// blank cell), "tilesMoving" and "hintTiles" (the cells showing a tile hint, as
// "row_col").

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/grid/GridCell.h"
#include "board/grid/GridCursor.h"
#include "board/grid/GridGeometry.h"
#include "board/rules/SelectableWord.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "engine/core/StateReporter.h"
#include "engine/ui/Pointer.h"
#include "framework/ui/ObjectPool.h"
#include "levels/BoardRules.h"
#include "levels/LevelSaveData.h"

namespace vajeh {

class GridLetterTile;

class GridHandler final : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IInitializePotentialDragHandler,
                          public engine::IDragHandler,
                          public engine::IPointerUpHandler,
                          public engine::IStateReporter {
 public:
  enum class SelectState { None = 0, Selecting = 1 };
  // Board cells as (row, column).
  using Positions = std::vector<std::pair<int, int>>;

  engine::Handle<GridLetterTile> letterTileTemplate;  // configured
  std::unique_ptr<ObjectPool> letterTilePool;
  engine::Handle<engine::GameObject> gridContainer;
  float activeTileSize = 0;
  const levels::LevelSaveData* activeLevelSaveData = nullptr;    // the grid only reads it
  std::vector<std::vector<GridCell>> grid;                       // grid[row][col]
  const std::vector<SelectableWord>* selectableWords = nullptr;  // the game controller's list
  SelectState selectState = SelectState::None;
  GridCell* selectStart = nullptr;
  GridCell* selectEnd = nullptr;
  std::vector<GridCell*> selectedGridCells;
  std::u16string selectedWord;
  int numTilesMoving = 0;
  engine::Signal<std::u16string> OnSelectedWordChanged;
  engine::Signal<std::u16string, Positions> OnWordSelected;
  // A drag was going on when the tiles rearranged for a shuffle; it ends unreported.
  engine::Signal<> OnSelectionCancelled;

  // Set by the game controller; called whenever a selection starts or grows.
  std::function<void()> hideFingerHint;

  // Once per scene: the container and the tile pool.
  void Initialize();
  // Lays out the record's board, and from then on follows it.
  void Setup(const levels::LevelSaveData& levelSaveData);
  // Every tile back to the pool; no cells.
  void Clear();
  // The controller's list, which it refills in place.
  void SetSelectableWords(const std::vector<SelectableWord>& words) { selectableWords = &words; }

  void NotifyWordNotValid(const Positions& positions);
  void NotifyWordAlreadyFound(const Positions& positions);
  // The word's tiles go, and the others make the moves the board record made.
  void NotifyWordFound(const Positions& positions, const levels::FoundWordMoves& moves);
  // The record holds a shuffled board: once the tiles are still, they move to it.
  void NotifyNewBoardData();

  void ShowHint(const SelectableWord& word, int letterIndex, bool animate);
  void UpdateTileHints(bool animate);

  // The tiles on the positions, in order; cells without one are left out.
  std::vector<GridLetterTile*> GetLetterTiles(const Positions& positions) const;
  // The centre of a cell on the canvas (where its tile rests).
  engine::Vec2 GetTilePosition(int row, int col) const;
  // The centre of a cell in the container's coordinates.
  engine::Vec2 GetCellPosition(int row, int col) const;

  // Keyboard play selects through the drag's own path, as a pointer pressed or
  // moved onto the centre of a cell and released there.
  void PointAtCell(int row, int col);
  void ReleaseAtCell(int row, int col);
  // Unselects the tiles under a selection and cancels it.
  void DropSelection();
  // Which cells hold a tile now.
  grid::TileRows TileMap() const;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnInitializePotentialDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

  void ReportState(nlohmann::ordered_json& state) const override;

 private:
  grid::CellLayout Layout() const;
  GridCell* CellAt(int row, int col);
  GridLetterTile* TileAt(int row, int col) const;
  void ResetGrid();
  void SetupGrid(const levels::BoardData& board);
  engine::Vec2 TemplateSize() const;
  GridLetterTile& TakeTile(engine::Vec2 position);
  engine::Vec2 TileScale(const GridLetterTile& tile) const;
  void ReturnTile(GridLetterTile& tile);

  void HandlePointer(engine::Vec2 canvasPosition);
  void Release(engine::Vec2 canvasPosition);
  void SetSelectStart(engine::Vec2 point);
  void SetSelectEnd(engine::Vec2 point);
  void SetSelectedTiles(const GridCell& start, const GridCell& end);
  void ClearSelection();
  void CancelSelection();
  void HideFingerHint() const;

  void MoveTile(GridCell& from, GridCell& to);
  void MoveTiles(const std::vector<levels::CellMove>& moves);
  engine::Routine ShiftWhenStill(std::vector<levels::CellMove> shifts);
  engine::Routine ShuffleWhenStill();
  engine::Routine WaitUntilStill();
  void ShuffleBoard();
  void FitShuffledBoard(const levels::BoardData& board);
  void AddCells(int rows, int cols);
  void PutOnCell(GridLetterTile& tile, int row, int col, char16_t letter);

  // The columns the tiles are centred over: those of the board laid out or
  // shuffled in last, which may be fewer than the grid's cells.
  int boardCols_ = 0;
};

}  // namespace vajeh
