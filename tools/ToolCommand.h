#pragma once
// Subcommands of vajeh-tools. Each lives in its own file and registers itself:
//
//   int RunShape(const std::vector<std::string>& args);
//   VAJEH_TOOL_COMMAND(shape, "shape [--keep-vowels] [--hex] TEXT", "prints the display form", RunShape);
//
// A command writes its result to stdout, errors to stderr, and returns the exit code.

#include <string>
#include <vector>

namespace vajeh::tools {

using CommandFn = int (*)(const std::vector<std::string>& args);

struct ToolCommand {
  const char* name;
  const char* usage;
  const char* summary;
  CommandFn run;
};

const std::vector<ToolCommand>& AllCommands();
bool RegisterCommand(const ToolCommand& command);

}  // namespace vajeh::tools

#define VAJEH_TOOL_COMMAND(name, usage, summary, fn) \
  [[maybe_unused]] static const bool kRegistered_##name = ::vajeh::tools::RegisterCommand({#name, usage, summary, fn})
