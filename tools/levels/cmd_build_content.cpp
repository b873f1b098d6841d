// build-content SRC_DIR OUT_DIR [--dic FILE]: the content folder the game reads.

#include <iostream>

#include "levels/ContentBuild.h"
#include "tools/ToolCommand.h"
#include "tools/levels/ToolArgs.h"

namespace vajeh::tools {
namespace {

int RunBuildContent(const std::vector<std::string>& args) {
  ToolArgs parsed = ParseToolArgs(args, {"--dic"}, {});
  if (!parsed.error.empty() || parsed.positional.size() != 2) {
    std::cerr << "usage: vajeh-tools build-content SRC_DIR OUT_DIR [--dic FILE]"
              << (parsed.error.empty() ? "" : " (" + parsed.error + ")") << "\n";
    return 2;
  }
  levels::BuildOptions options;
  options.contentDir = parsed.positional[0];
  options.outDir = parsed.positional[1];
  if (std::optional<std::string> dic = parsed.Value("--dic")) options.dictionary = *dic;
  std::error_code ec;
  if (!std::filesystem::is_directory(options.contentDir, ec)) {
    std::cerr << "build-content: " << options.contentDir.string() << " is not a folder\n";
    return 1;
  }
  return levels::BuildContent(options, std::cout, std::cerr) ? 0 : 1;
}

}  // namespace

// VAJEH_TOOL_COMMAND takes the name as an identifier, which cannot hold the hyphen.
[[maybe_unused]] static const bool kRegisteredBuildContent =
    RegisterCommand({"build-content", "build-content SRC_DIR OUT_DIR [--dic FILE]",
                     "builds level files, pack manifest and extra words from the sources", RunBuildContent});

}  // namespace vajeh::tools
