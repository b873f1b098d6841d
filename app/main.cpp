// The game's program: command line, then the game headless or in a window.

#include <cstdio>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  using namespace vajeh;
  CommandLine cli;
  if (auto error = ParseCommandLine({argv + 1, argv + argc}, cli)) {
    std::fprintf(stderr, "vajeh: %s\n\n%s", error->c_str(), UsageText(DefaultFolders()).c_str());
    return 2;
  }
  if (cli.help) {
    std::fputs(UsageText(DefaultFolders()).c_str(), stdout);
    std::printf("\nscript commands:\n%s", CommandsHelp(AllCommands(ScriptHooksOfTheGame())).c_str());
    return 0;
  }
  if (cli.version) {
    std::printf("vajeh " VAJEH_VERSION "\n");
    return 0;
  }
  return RunGame(cli);
}
