// vajeh-tools: the content writers' and developers' command line.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/ToolCommand.h"

namespace vajeh::tools {

namespace {
// The list is a static inside the function because commands register during static initialisation,
// whose order across source files is not fixed. It is built on the first call, whichever file
// makes it.
std::vector<ToolCommand>& Registry() {
  static std::vector<ToolCommand> commands;
  return commands;
}

void PrintHelp() {
  std::printf("usage: vajeh-tools COMMAND [ARGS...]\n\ncommands:\n");
  // Plain auto makes a copy, so sorting for display leaves the registry itself in registration
  // order.
  auto commands = AllCommands();
  std::sort(commands.begin(), commands.end(),
            [](const ToolCommand& a, const ToolCommand& b) { return std::string(a.name) < b.name; });
  for (const auto& c : commands) std::printf("  %-44s %s\n", c.usage, c.summary);
  std::printf("  %-44s %s\n", "help", "this list");
  std::printf("  %-44s %s\n", "version", "the version of the tools");
}
}  // namespace

const std::vector<ToolCommand>& AllCommands() { return Registry(); }

// The result is always true; it exists so that the call can initialise a static variable, which is
// how a command registers itself without main naming it.
bool RegisterCommand(const ToolCommand& command) {
  Registry().push_back(command);
  return true;
}

}  // namespace vajeh::tools

int main(int argc, char** argv) {
  using namespace vajeh::tools;
  // argc is tested first, so argv[1] is not read when it is missing. Help that was asked for exits
  // with 0, a missing command with 2.
  if (argc < 2 || std::string(argv[1]) == "help" || std::string(argv[1]) == "--help") {
    PrintHelp();
    return argc < 2 ? 2 : 0;
  }
  std::string name = argv[1];
  if (name == "version" || name == "--version") {
    std::printf("vajeh-tools " VAJEH_VERSION "\n");
    return 0;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  // Names must match exactly, the first match wins, and the command's result becomes the exit
  // status of the process.
  for (const auto& c : AllCommands()) {
    if (name == c.name) return c.run(args);
  }
  std::fprintf(stderr, "vajeh-tools: unknown command '%s' (see vajeh-tools help)\n", name.c_str());
  return 2;
}
