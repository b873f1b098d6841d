#pragma once
// The program's command line.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vajeh {

struct CommandLine {
  bool headless = false;
  bool dev = false;           // a development build's switches
  bool demo = false;          // the engine's demo scene instead of the game
  std::string script;         // a file, or "-" for standard input
  std::string dataDir;        // empty: the per-user data folder
  std::string contentDir;     // empty: next to the program
  std::string assetsDir;      // empty: next to the program
  std::string caBundle;       // empty: the system's trusted certificates
  uint64_t seed = 1;          // the shared random generator's seed in headless runs
  int frames = 0;             // a window run quits after this many frames; 0: when the player quits
  bool noSaveIfBusy = false;  // another copy holds the data folder: run without writing to it
  bool help = false;
  bool version = false;
};

// Fills `out`; on a bad command line returns the message to show.
std::optional<std::string> ParseCommandLine(const std::vector<std::string>& args, CommandLine& out);
const char* UsageText();

}  // namespace vajeh
