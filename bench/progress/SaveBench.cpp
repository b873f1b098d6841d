// One save as the game writes it when progress is made: the game manager's part
// encoded, the file serialised and written atomically (flushed, renamed, the
// previous save kept as the backup). And the read of that file at start-up.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "levels/BoardData.h"
#include "progress/ProgressCodec.h"
#include "framework/save/SaveFile.h"

namespace vajeh::bench {
namespace {

// A player at the end of the shipped content: every level started and completed,
// hints used on many words, extra words found, the last level's board kept.
ProgressState LateGame() {
  ProgressState s;
  s.LastCompletedLevel = 199;
  s.NumCoins = 12345;
  s.NumExtraWordLettersFound = 17;
  for (const char* id : {"letter", "tile", "finger", "shuffle"}) s.HintAmounts[id] = 3;
  for (int level = 1; level <= 200; ++level) {
    levels::LevelSaveData& record = s.LevelRecord(level);
    for (const char16_t* word : {u"باران", u"دریا", u"کتاب"}) record.foundExtraWords.Insert(word);
    record.letterHints[u"خورشید"] = 2;
    record.tileHints[u"ستاره"] = 1;
    record.fingerHints[u"ماه"] = 0;
    s.CompletedLevels.push_back(level);
  }
  s.LevelRecord(200).boardData = levels::EmptyBoard(9, 9);
  s.CurrentRandomLevel = 200;
  return s;
}

SavePaths Scratch() {
  std::filesystem::create_directories(VAJEH_BENCH_SCRATCH);
  return SavePaths::In(VAJEH_BENCH_SCRATCH);
}

std::string SaveText(const ProgressState& state) {
  nlohmann::ordered_json root = {{"game_manager", EncodeProgress(state)}};
  return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void BM_SaveWhenProgressIsMade(benchmark::State& state) {
  const ProgressState progress = LateGame();
  const SavePaths paths = Scratch();
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = SaveText(progress);
    bytes = text.size();
    if (auto error = WriteSave(paths, text)) state.SkipWithError(error->c_str());
  }
  state.counters["save_kB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_SaveWhenProgressIsMade)->Unit(benchmark::kMillisecond);

void BM_ReadSaveAtStartUp(benchmark::State& state) {
  const SavePaths paths = Scratch();
  if (auto error = WriteSave(paths, SaveText(LateGame()))) {
    state.SkipWithError(error->c_str());
    return;
  }
  engine::Settings settings;
  engine::ManualClock clock(*engine::ParseIso8601("2026-12-23T10:00:00Z"));
  for (auto _ : state) {
    auto read = ReadSave(paths, settings, clock);
    std::vector<std::string> problems;
    ProgressState progress = DecodeProgress(read->root["game_manager"], problems);
    benchmark::DoNotOptimize(progress);
  }
}
BENCHMARK(BM_ReadSaveAtStartUp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vajeh::bench
