// The game's program: command line, choice of backend, scripted runs.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/headless/FixedStepDriver.h"
#include "scenes/DemoScene.h"

namespace vajeh {
namespace {

namespace fs = std::filesystem;

fs::path ProgramDir() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : exe.parent_path();
}

engine::Paths MakePaths(const CommandLine& cli) {
  engine::Paths paths;
  paths.dataDir = cli.dataDir.empty() ? engine::DefaultDataDir("vajeh") : fs::path(cli.dataDir);
  fs::path base = ProgramDir().parent_path();
  paths.assetRoots.push_back(cli.assetsDir.empty() ? base / "assets" : fs::path(cli.assetsDir));
  paths.contentDir = cli.contentDir.empty() ? base / "content" : fs::path(cli.contentDir);
  std::error_code ec;
  fs::create_directories(paths.dataDir, ec);
  return paths;
}

// Headless runs start from a fixed device time so that they repeat exactly;
// scripts move it with `clock set` and `clock advance`.
constexpr const char* kHeadlessStartTime = "2026-01-01T08:00:00Z";

int RunHeadless(const CommandLine& cli) {
  engine::WorldOptions options;
  options.paths = MakePaths(cli);
  options.clock = std::make_shared<engine::ManualClock>(*engine::ParseIso8601(kHeadlessStartTime));
  options.randomSeed = cli.seed;
  options.advanceClockWithTime = true;
  engine::Log::SetStderrEnabled(false);
  engine::World world(options);
  world.scenes().Register({"Demo", BuildDemoScene, {}});
  world.scenes().LoadSceneNow(0);
  engine::FixedStepDriver driver(world);
  ScriptRunner runner(world, driver, std::cout, ScriptHooks{});
  if (cli.script == "-") return runner.RunInteractive(std::cin);
  std::ifstream script(cli.script);
  if (!script) {
    std::cout << "script: cannot open " << cli.script << std::endl;
    return 2;
  }
  int status = runner.RunScript(script);
  world.Shutdown();
  return status;
}

}  // namespace
}  // namespace vajeh

int main(int argc, char** argv) {
  using namespace vajeh;
  CommandLine cli;
  if (auto error = ParseCommandLine({argv + 1, argv + argc}, cli)) {
    std::fprintf(stderr, "vajeh: %s\n\n%s", error->c_str(), UsageText());
    return 2;
  }
  if (cli.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  if (cli.version) {
    std::printf("vajeh " VAJEH_VERSION "\n");
    return 0;
  }
  if (cli.headless) return RunHeadless(cli);
  std::fprintf(stderr, "vajeh: the window backend is not part of this build yet; use --headless\n");
  return 1;
}
