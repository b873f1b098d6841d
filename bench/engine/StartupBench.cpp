// Start-up from exec to the first presented frame: the engine (startup_engine)
// against bare SDL2 + SDL2_ttf drawing one line (startup_bare), both opening the
// same 540 x 960 window. Each iteration starts the program and stops the clock
// when it reports its first present. Run headless with SDL_VIDEODRIVER=dummy and
// under xvfb-run; --benchmark_enable_random_interleaving=true mixes the runs.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/text/Shaping.h"

extern char** environ;

namespace {

// Seconds from starting the program to its "presented" line; negative on failure.
double TimeToPresent(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  double seconds = -1;
  std::string seen;
  char buffer[64];
  ssize_t n = 0;
  while (spawned == 0 && (n = read(out[0], buffer, sizeof buffer)) > 0) {
    seen.append(buffer, static_cast<size_t>(n));
    if (seen.find("presented") != std::string::npos) {
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      break;
    }
  }
  close(out[0]);
  int status = 0;
  if (spawned == 0) waitpid(pid, &status, 0);
  return seconds;
}

std::string BareFont() {
  std::filesystem::path vazirmatn = std::filesystem::path(VAJEH_BENCH_ASSETS) / "fonts/Vazirmatn-Regular.ttf";
  if (std::filesystem::exists(vazirmatn)) return vazirmatn.string();
  return "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
}

void Run(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    double seconds = TimeToPresent(args);
    if (seconds < 0) return state.SkipWithError("the program did not present a frame");
    state.SetIterationTime(seconds);
  }
}

void Engine(benchmark::State& state) { Run(state, {VAJEH_STARTUP_ENGINE, VAJEH_BENCH_ASSETS}); }
void Bare(benchmark::State& state) {
  Run(state, {VAJEH_STARTUP_BARE, BareFont(), engine::ShapeRtlUtf8("مرحله 12 از 200")});
}

BENCHMARK(Engine)->Name("Startup/engine")->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(Bare)->Name("Startup/bareSDL")->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
