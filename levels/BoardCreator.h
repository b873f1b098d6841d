#pragma once
// Board generation: turns a list of words into a board on which every word
// stands in one straight run, along a row or a column, in either direction.
// Create is the whole search, on any thread; CreateBoardAsync runs it on a
// worker thread and calls back on the main thread.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "levels/BoardData.h"
#include "levels/RandomSource.h"
#include "levels/Worker.h"
#include "levels/WorkingBoard.h"

namespace engine {
class World;
}

namespace vajeh::levels {

// How a generation went: the attempts made, the size of the working board that
// succeeded (before trimming), and the placements in insertion order; or why the
// words were refused without an attempt.
struct GenerationReport {
  int attempts = 0;
  int rows = 0;
  int cols = 0;
  std::vector<PlacedWord> placements;
  std::optional<std::string> refused;
};

struct BoardSize {
  int rows = 0;
  int cols = 0;
};

// The size the game asks for at level start: rows the larger of the number of
// words and the longest word + 2, columns the longest word.
BoardSize PreferredBoardSize(const std::vector<std::u16string>& words);

class BoardCreator {
 public:
  using FinishedCallback = std::function<void(std::optional<BoardData>)>;

  static constexpr int kAttempts = 1000;
  // Boards grow one row and one column per attempt up to this side. Real levels
  // need at most about 10 x 10; beyond the ceiling a search only grows slower.
  static constexpr int kMaxBoardSide = 64;
  // What one attempt may scan for candidates, in cells, before it counts as failed
  // and a larger board is tried. The shipped levels need at most a few thousand;
  // words that crowd each other can otherwise backtrack for ever.
  static constexpr int64_t kWorkPerAttempt = 1'000'000;

  // Why no board the search may try can hold these words, or nullopt: a word
  // holds a character no cell can take (U+0000 marks an empty cell; control
  // characters are no letters), a word is longer than the largest board, or the
  // preferred size is already above the ceiling.
  static std::optional<std::string> RefusalReason(const std::vector<std::u16string>& words, int preferredRows,
                                                  int preferredCols);

  // Seed 0 seeds from the world's device clock (scripted runs repeat exactly).
  static void CreateBoardAsync(engine::World& world, std::vector<std::u16string> words, int preferredRows,
                               int preferredCols, int seed, FinishedCallback finishedCallback);
  static void CreateBoardAsync(engine::World& world, std::vector<std::u16string> words, int preferredRows,
                               int preferredCols, FinishedCallback finishedCallback);

  // The generator seeded with `seed`, 0 included.
  static std::optional<BoardData> Create(const std::vector<std::u16string>& words, int preferredRows, int preferredCols,
                                         int seed);
  static std::optional<BoardData> Create(const std::vector<std::u16string>& words, int preferredRows, int preferredCols,
                                         RandomSource& rand, GenerationReport* report = nullptr);
};

class BoardCreatorWorker : public Worker {
 public:
  BoardCreatorWorker(std::vector<std::u16string> words, int rows, int cols, int seed)
      : Words(std::move(words)), Rows(rows), Cols(cols), Seed(seed) {}

  std::vector<std::u16string> Words;
  int Rows;
  int Cols;
  int Seed;
  // Written by the worker before it is marked stopped; read it only after Stopped().
  std::optional<BoardData> FinishedBoardDada;

 protected:
  void Begin() override {}
  void DoWork() override;
};

}  // namespace vajeh::levels
