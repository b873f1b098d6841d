// The real game's start against its floor, bare SDL2 + SDL2_ttf opening a window,
// drawing one line of text, presenting it and quitting (startup_bare), in
// interleaved runs (game, floor, game, floor, ...), each a whole process:
//
//   headless  start -> first frame -> quit          vajeh --headless, script "frames 1"
//   headless  start -> main screen ready -> quit    script "frames 2" (the home screen shows on frame 2)
//   window    start -> first presented frame -> quit    vajeh --frames 1
//   window    start -> main screen ready -> quit        vajeh --frames 2
//   peak memory, headless, start -> level 1 in play
//
// The headless floor runs on SDL's dummy video driver; the window pair on the
// display in DISPLAY, else on an Xvfb server started here, else is skipped with
// a message. The game keeps its default audio driver: on a machine without a
// sound card it finds none, off the main thread. Each game run gets a new data folder.
//
//   build/bench/game_startup_bench [--runs N]

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/text/Shaping.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
  double seconds = 0;
  double peakMiB = 0;
  bool ok = false;
};

// Starts `args` with `extraEnv` added, waits for it and returns its wall time and peak memory.
Run Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
  std::vector<std::string> envStrings = extraEnv;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = std::any_of(extraEnv.begin(), extraEnv.end(),
                                [&](const std::string& x) { return x.substr(0, x.find('=')) == name; });
    if (!replaced) envStrings.push_back(entry);
  }
  std::vector<char*> env, argv;
  for (auto& e : envStrings) env.push_back(e.data());
  env.push_back(nullptr);
  std::vector<std::string> argStrings = args;
  for (auto& a : argStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  Run run;
  if (spawned != 0) return run;
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

struct Command {
  std::vector<std::string> args;
  std::vector<std::string> env;
};

struct Figure {
  const char* name;
  Command game;
  Command floor;
  bool memory = false;  // peak memory instead of time
  double goal;
};

fs::path ScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "vajeh-startup-XXXXXX").string();
  return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// The game's command with a new data folder for this run.
Command WithDataFolder(const Command& game, const fs::path& folder) {
  Command c = game;
  c.args.insert(c.args.begin() + 1, {"--data-dir", folder.string()});
  return c;
}

bool Measure(const Figure& f, int runs) {
  std::vector<double> game, floor, ratios;
  for (int i = 0; i < runs + 1; ++i) {  // the first pair warms the caches and is not counted
    const fs::path data = ScratchFolder();
    const Command g = WithDataFolder(f.game, data);
    const Run a = Spawn(g.args, g.env);
    fs::remove_all(data);
    const Run b = Spawn(f.floor.args, f.floor.env);
    if (!a.ok || !b.ok) {
      std::printf("%-52s failed: the %s did not run to its end\n", f.name, a.ok ? "floor" : "game");
      return false;
    }
    if (i == 0) continue;
    const double x = f.memory ? a.peakMiB : a.seconds * 1000, y = f.memory ? b.peakMiB : b.seconds * 1000;
    game.push_back(x);
    floor.push_back(y);
    ratios.push_back(x / y);
  }
  const char* unit = f.memory ? "MiB" : "ms";
  const double ratio = Median(ratios);
  std::printf("%-52s %8.1f %-3s %8.1f %-3s %6.2fx   <= %.1fx %s\n", f.name, Median(game), unit, Median(floor), unit,
              ratio, f.goal, ratio <= f.goal ? "holds" : "MISSED");
  return true;
}

// A display for the window pair: DISPLAY, else an Xvfb server of our own (its pid in `xvfb`).
std::optional<std::string> Display(pid_t& xvfb) {
  if (const char* display = std::getenv("DISPLAY"); display && *display) return std::string(display);
  for (int number = 91; number < 100; ++number) {
    const std::string name = ":" + std::to_string(number);
    if (fs::exists("/tmp/.X11-unix/X" + std::to_string(number))) continue;
    std::vector<std::string> args = {"Xvfb", name, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&xvfb, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return std::nullopt;
    for (int i = 0; i < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(number)); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return name;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 10;
  if (argc == 3 && std::string(argv[1]) == "--runs") runs = std::max(1, std::atoi(argv[2]));
  const fs::path scratch = ScratchFolder();
  auto script = [&](const char* name, const char* text) {
    std::ofstream(scratch / name) << text;
    return (scratch / name).string();
  };
  const std::string firstFrame = script("first-frame.txt", "frames 1\n");
  const std::string mainScreen = script("main-screen.txt", "frames 2\n");
  const std::string levelOne = script("level-1.txt",
                                      "frames 2\ntap Canvas/Main/Play\nwait 0.5\ntap Canvas/start_hint/Panel/Start\n"
                                      "wait 0.5\nexpect /level/number 1\nexpect /level/complete false\n");
  const std::string game = VAJEH_GAME;
  std::string font = std::string(VAJEH_BENCH_ASSETS) + "/fonts/Vazirmatn-Regular.ttf";
  if (!fs::exists(font)) font = "/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf";
  const Command bareHeadless{{VAJEH_STARTUP_BARE, font, engine::ShapeRtlUtf8("مرحله 12 از 200")},
                             {"SDL_VIDEODRIVER=dummy"}};

  std::printf("%d counted runs of each, interleaved; medians, and the median of the game/floor ratios\n\n", runs);
  std::printf("%-52s %12s %12s %8s   %s\n", "figure", "game", "floor", "ratio", "goal");
  bool ok = true;
  ok &= Measure({"headless: start -> first frame -> quit",
                 {{game, "--headless", "--script", firstFrame}, {}},
                 bareHeadless,
                 false,
                 2.5},
                runs);
  ok &= Measure({"headless: start -> main screen ready -> quit",
                 {{game, "--headless", "--script", mainScreen}, {}},
                 bareHeadless,
                 false,
                 2.5},
                runs);
  ok &= Measure({"peak memory, headless: start -> level 1 in play",
                 {{game, "--headless", "--script", levelOne}, {}},
                 bareHeadless,
                 true,
                 2.0},
                runs);

  pid_t xvfb = 0;
  if (const auto display = Display(xvfb)) {
    const std::vector<std::string> env = {"DISPLAY=" + *display};
    Command bareWindow{bareHeadless.args, env};
    ok &= Measure(
        {"window: start -> first presented frame -> quit", {{game, "--frames", "1"}, env}, bareWindow, false, 2.0},
        runs);
    ok &= Measure(
        {"window: start -> main screen ready -> quit", {{game, "--frames", "2"}, env}, bareWindow, false, 2.0}, runs);
  } else {
    std::printf("window figures skipped: no DISPLAY, and no Xvfb to start (scripts/setup.sh installs xvfb)\n");
  }
  if (xvfb > 0) {
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
  }
  fs::remove_all(scratch);
  return ok ? 0 : 1;
}
