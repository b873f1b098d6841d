// Board generation for every level of the shipped content (the built content
// folder; the test fixtures when nothing is built), as the game asks at level
// start, with fixed seeds. Reports the median, 99th percentile and worst time of
// one generation in microseconds.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "engine/core/Log.h"
#include "levels/BoardCreator.h"
#include "levels/ContentBuild.h"
#include "levels/ContentManifest.h"

namespace vajeh::bench {
namespace {

using Words = std::vector<std::u16string>;
constexpr int kSeedsPerLevel = 20;

// Collects the words of each level, pack by pack. A manifest that fails to load and one without
// packs both fall back to the fixtures, whose diagnostics are collected but not printed.
std::vector<Words> LoadLevelWords() {
  std::string error;
  std::optional<levels::ContentManifest> manifest = levels::LoadContentManifest(VAJEH_CONTENT_DIR, error);
  std::vector<levels::PackInfo> packs;
  if (manifest && !manifest->packs.empty()) {
    packs = std::move(manifest->packs);
  } else {
    std::cerr << "levels_bench: no built content (" << error << "); using the test fixtures\n";
    levels::Diagnostics diagnostics;
    packs = levels::PacksFromSources(levels::LoadPackSources(VAJEH_LEVELS_FIXTURES, diagnostics));
  }
  std::vector<Words> levels;
  for (levels::PackInfo& pack : packs) {
    for (levels::LevelData& level : pack.LevelDatas) levels.push_back(level.Words());
  }
  return levels;
}

const std::vector<Words>& LevelWords() {
  // A function-local static loads the content once, on the first call; later calls from either
  // benchmark share the same vector.
  static const std::vector<Words> words = LoadLevelWords();
  return words;
}

double Percentile(std::vector<double> sorted, double p) {
  if (sorted.empty()) return 0;
  size_t index = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(index, sorted.size() - 1)];
}

void BM_BoardGenerationPerLevel(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  std::vector<double> micros;
  for (auto _ : state) {
    // Each pass starts afresh, so the counters after the loop describe the last pass only: 20
    // samples for each level.
    micros.clear();
    for (const Words& words : LevelWords()) {
      const levels::BoardSize size = levels::PreferredBoardSize(words);
      for (uint32_t seed = 1; seed <= kSeedsPerLevel; ++seed) {
        levels::SeededRandom rand(seed);
        // Only Create lies between the two clock readings; loading the content, choosing the size
        // and seeding stay out of the samples.
        auto start = std::chrono::steady_clock::now();
        auto board = levels::BoardCreator::Create(words, size.rows, size.cols, rand);
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(board);
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
      }
    }
  }
  // Percentile and the worst time taken from back() both rely on this order.
  std::sort(micros.begin(), micros.end());
  state.counters["levels"] = static_cast<double>(LevelWords().size());
  state.counters["boards"] = static_cast<double>(micros.size());
  state.counters["median_us"] = Percentile(micros, 0.50);
  state.counters["p99_us"] = Percentile(micros, 0.99);
  state.counters["worst_us"] = micros.empty() ? 0 : micros.back();
  engine::Log::SetStderrEnabled(true);
}
BENCHMARK(BM_BoardGenerationPerLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

// The largest level of the content, repeated: a steady figure to compare builds by.
void BM_BoardGenerationLargestLevel(benchmark::State& state) {
  const auto& all = LevelWords();
  // max_element over an empty list returns end(), which must not be dereferenced below.
  if (all.empty()) {
    state.SkipWithError("no levels");
    return;
  }
  auto total = [](const Words& w) {
    size_t letters = 0;
    for (const auto& word : w) letters += word.size();
    return letters;
  };
  const Words& words =
      *std::max_element(all.begin(), all.end(), [&](const Words& a, const Words& b) { return total(a) < total(b); });
  const levels::BoardSize size = levels::PreferredBoardSize(words);
  uint32_t seed = 1;
  for (auto _ : state) {
    // Seeds run 1, 2, 3 and so on, so a given iteration uses the same seed each time the benchmark
    // runs.
    levels::SeededRandom rand(seed++);
    benchmark::DoNotOptimize(levels::BoardCreator::Create(words, size.rows, size.cols, rand));
  }
  state.counters["letters"] = static_cast<double>(total(words));
}
BENCHMARK(BM_BoardGenerationLargestLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vajeh::bench
