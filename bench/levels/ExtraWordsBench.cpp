// The game's start-up open of the extra words: the built index mapped and checked,
// with the heap's peak during the open and what the index keeps after it (the
// words themselves stay in the page cache), and one lookup in it.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/levels/AllocationCounter.h"
#include "levels/WordIndex.h"

namespace vajeh::bench {
namespace {

constexpr double kKilobyte = 1024.0;

std::filesystem::path IndexFile() { return std::filesystem::path(VAJEH_CONTENT_DIR) / "extra-words.idx"; }

void BM_OpenExtraWords(benchmark::State& state) {
  size_t words = 0, peak = 0, kept = 0;
  for (auto _ : state) {
    const size_t before = HeapInUse();
    ResetHeapPeak();
    const levels::WordIndex index = levels::WordIndex::Open(IndexFile());
    peak = HeapPeak() - before;
    kept = HeapInUse() - before;
    words = index.size();
    benchmark::DoNotOptimize(index);
  }
  if (words == 0) state.SkipWithError("no extra-words index: build the content first");
  state.counters["words"] = static_cast<double>(words);
  state.counters["peak_kB"] = static_cast<double>(peak) / kKilobyte;
  state.counters["kept_kB"] = static_cast<double>(kept) / kKilobyte;
}
BENCHMARK(BM_OpenExtraWords)->Unit(benchmark::kMicrosecond);

void BM_LookUpAnExtraWord(benchmark::State& state) {
  const levels::WordIndex index = levels::WordIndex::Open(IndexFile());
  if (index.empty()) {
    state.SkipWithError("no extra-words index: build the content first");
    return;
  }
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(index.Contains(index[i]));
    i = (i + 7919) % index.size();
  }
}
BENCHMARK(BM_LookUpAnExtraWord)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace vajeh::bench
