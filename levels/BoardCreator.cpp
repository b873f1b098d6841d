#include "levels/BoardCreator.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "levels/WorkerBehaviour.h"

namespace vajeh::levels {
namespace {

// A clock reading alone would give two requests in the same millisecond the same board.
int SeedFromClock(const engine::Clock& clock) {
  static uint32_t requests = 0;
  auto millis = static_cast<uint64_t>(clock.UtcNowMillis());
  uint32_t seed = static_cast<uint32_t>(millis ^ (millis >> 32)) ^ (++requests * 0x9E3779B9u);
  return static_cast<int>(seed == 0 ? 1 : seed);
}

int Dimension(int preferred, int attempt) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{preferred} + attempt, 0, INT_MAX));
}

}  // namespace

BoardSize PreferredBoardSize(const std::vector<std::u16string>& words) {
  int longest = INT_MIN;
  for (const std::u16string& word : words) longest = std::max(longest, static_cast<int>(word.size()));
  return {std::max(static_cast<int>(words.size()), longest + 2), longest};
}

std::optional<BoardData> BoardCreator::Create(const std::vector<std::u16string>& words, int preferredRows,
                                              int preferredCols, RandomSource& rand, GenerationReport* report) {
  for (int k = 0; k < kAttempts; ++k) {
    const int rows = Dimension(preferredRows, k);
    const int cols = Dimension(preferredCols, k);
    if (k > 0) {
      engine::Log::Warning("[BoardCreator] Could not create valid board with rows:" + std::to_string(rows - 1) +
                           " cols:" + std::to_string(cols - 1) + "... Trying again with rows:" +
                           std::to_string(rows) + " cols" + std::to_string(cols));
    }
    Board board = CreateBoard(rows, cols, rand);
    if (PlaceWords(board, words, 0)) {
      if (report) {
        report->attempts = k + 1;
        report->rows = board.yCells;
        report->cols = board.xCells;
        report->placements.clear();
        for (const UndoJournal& journal : board.undos) report->placements.push_back(journal.placed);
      }
      return CreateBoardData(board);
    }
  }
  if (report) *report = {kAttempts, 0, 0, {}};
  engine::Log::Error("[BoardCreator] Failed creating a board with teh given input");
  return std::nullopt;
}

std::optional<BoardData> BoardCreator::Create(const std::vector<std::u16string>& words, int preferredRows,
                                              int preferredCols, int seed) {
  SeededRandom rand(static_cast<uint32_t>(seed));
  return Create(words, preferredRows, preferredCols, rand);
}

void BoardCreator::CreateBoardAsync(engine::World& world, std::vector<std::u16string> words, int preferredRows,
                                    int preferredCols, int seed, FinishedCallback finishedCallback) {
  if (seed == 0) seed = SeedFromClock(world.clock());
  auto worker = std::make_shared<BoardCreatorWorker>(std::move(words), preferredRows, preferredCols, seed);
  WorkerBehaviour::StartWorker(world, std::move(worker),
                               [callback = std::move(finishedCallback)](Worker& finished) {
                                 if (callback) callback(static_cast<BoardCreatorWorker&>(finished).FinishedBoardDada);
                               });
}

void BoardCreator::CreateBoardAsync(engine::World& world, std::vector<std::u16string> words, int preferredRows,
                                    int preferredCols, FinishedCallback finishedCallback) {
  CreateBoardAsync(world, std::move(words), preferredRows, preferredCols, 0, std::move(finishedCallback));
}

void BoardCreatorWorker::DoWork() {
  FinishedBoardDada = BoardCreator::Create(Words, Rows, Cols, Seed);
  Stop();
}

}  // namespace vajeh::levels
