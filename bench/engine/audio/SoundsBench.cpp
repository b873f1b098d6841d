// Start-up cost of the game's sounds: every effect, one theme's music, and
// everything the game makes when it starts.

#include <benchmark/benchmark.h>

#include "sounds/Sounds.h"

namespace {

using vajeh::sounds::EffectIds;
using vajeh::sounds::MakeEffect;
using vajeh::sounds::MakeThemeMusic;
using vajeh::sounds::MusicThemes;

void BM_AllEffects(benchmark::State& state) {
  for (auto _ : state) {
    // One iteration makes the whole set, so the time is for all effects together; DoNotOptimize
    // keeps the compiler from dropping the unused results.
    for (auto id : EffectIds()) benchmark::DoNotOptimize(MakeEffect(id));
  }
}
BENCHMARK(BM_AllEffects)->Unit(benchmark::kMillisecond);

void BM_ThemeMusic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MakeThemeMusic(static_cast<int>(state.range(0))));
}
// Runs as two cases, with state.range(0) being 0, then 1. Wall-clock time also counts waiting and
// work on other threads, which the main thread's CPU time would miss.
BENCHMARK(BM_ThemeMusic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EverythingAtStartUp(benchmark::State& state) {
  for (auto _ : state) {
    for (auto id : EffectIds()) benchmark::DoNotOptimize(MakeEffect(id));
    // Runs after the effects in the same iteration, so the figure covers both.
    for (size_t t = 0; t < MusicThemes().size(); ++t) benchmark::DoNotOptimize(MakeThemeMusic(static_cast<int>(t)));
  }
}
BENCHMARK(BM_EverythingAtStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
