// The game's start-up read of the extra-words file: the file read and the set
// built, with the heap's peak during the read and what the set keeps after it.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/levels/AllocationCounter.h"
#include "levels/ContentManifest.h"
#include "levels/TextAsset.h"
#include "levels/WordSet.h"

namespace vajeh::bench {
namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

void BM_ReadExtraWords(benchmark::State& state) {
  const std::filesystem::path file = std::filesystem::path(VAJEH_CONTENT_DIR) / "extra-words.txt";
  const levels::TextAsset asset = levels::TextAsset::FromFile(file);
  if (!asset.Read()) {
    state.SkipWithError("no extra-words file: build the content first");
    return;
  }
  size_t words = 0, peak = 0, kept = 0;
  for (auto _ : state) {
    const size_t before = HeapInUse();
    ResetHeapPeak();
    levels::WordSet set = levels::ReadExtraWords(*asset.Read());
    peak = HeapPeak() - before;
    kept = HeapInUse() - before;
    words = set.size();
    benchmark::DoNotOptimize(set);
  }
  state.counters["words"] = static_cast<double>(words);
  state.counters["peak_MB"] = static_cast<double>(peak) / kMegabyte;
  state.counters["kept_MB"] = static_cast<double>(kept) / kMegabyte;
}
BENCHMARK(BM_ReadExtraWords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vajeh::bench
