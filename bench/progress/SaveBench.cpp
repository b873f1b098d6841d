// One save as the game writes it when progress is made: the game manager's part
// written straight from the records, and the file written atomically (flushed,
// renamed, the previous save kept as the backup), beside its floor: the bare
// atomic write of the same bytes (write, flush, rename, flush the folder). And
// the read of that file at start-up.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/core/JsonWriter.h"
#include "engine/core/Settings.h"
#include "framework/save/SaveFile.h"
#include "levels/BoardData.h"
#include "progress/ProgressCodec.h"

namespace vajeh::bench {
namespace {

constexpr int kLevels = 300;

// A player 300 levels in: every level started and completed,
// hints used on many words, extra words found, the last level's board kept.
ProgressState LateGame() {
  ProgressState s;
  s.LastCompletedLevel = kLevels - 1;
  s.NumCoins = 12345;
  s.NumExtraWordLettersFound = 17;
  for (const char* id : {"letter", "tile", "finger", "shuffle"}) s.HintAmounts[id] = 3;
  for (int level = 1; level <= kLevels; ++level) {
    levels::LevelSaveData& record = s.LevelRecord(level);
    for (const char16_t* word : {u"باران", u"دریا", u"کتاب"}) record.foundExtraWords.Insert(word);
    record.letterHints[u"خورشید"] = 2;
    record.tileHints[u"ستاره"] = 1;
    record.fingerHints[u"ماه"] = 0;
    s.CompletedLevels.push_back(level);
  }
  s.LevelRecord(kLevels).boardData = levels::EmptyBoard(9, 9);
  s.CurrentRandomLevel = kLevels;
  return s;
}

SavePaths Scratch() {
  std::filesystem::create_directories(VAJEH_BENCH_SCRATCH);
  return SavePaths::In(VAJEH_BENCH_SCRATCH);
}

// The file as the save manager writes it.
std::string SaveText(const ProgressState& state) {
  std::string text;
  engine::JsonWriter out(text);
  out.BeginObject();
  out.Key("game_manager");
  WriteProgress(state, out);
  out.EndObject();
  return text;
}

// The least an atomic write of the same bytes needs.
bool BareAtomicWrite(const std::filesystem::path& dir, const std::string& bytes) {
  const std::string tmp = (dir / ".bare.tmp").string(), file = (dir / "bare.json").string();
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok && ::rename(tmp.c_str(), file.c_str()) == 0;
  int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  ok = ok && folder >= 0 && ::fsync(folder) == 0;
  if (folder >= 0) ::close(folder);
  return ok;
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

void BM_EncodeOnly(benchmark::State& state) {
  const ProgressState progress = LateGame();
  for (auto _ : state) benchmark::DoNotOptimize(SaveText(progress));
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMicrosecond);

void BM_FloorBareAtomicWriteOfTheSameBytes(benchmark::State& state) {
  const std::string bytes = SaveText(LateGame());
  Scratch();
  for (auto _ : state) {
    if (!BareAtomicWrite(VAJEH_BENCH_SCRATCH, bytes)) state.SkipWithError("the bare write failed");
  }
  state.counters["save_kB"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_FloorBareAtomicWriteOfTheSameBytes)->Unit(benchmark::kMillisecond);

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
