#include "tools/levels/ToolArgs.h"

#include <algorithm>

namespace vajeh::tools {

ToolArgs ParseToolArgs(const std::vector<std::string>& args, std::initializer_list<std::string_view> valueOptions,
                       std::initializer_list<std::string_view> flagOptions) {
  ToolArgs parsed;
  auto listed = [](std::initializer_list<std::string_view> list, const std::string& arg) {
    return std::find(list.begin(), list.end(), arg) != list.end();
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (listed(valueOptions, arg)) {
      if (i + 1 == args.size()) {
        parsed.error = arg + " needs a value";
        return parsed;
      }
      parsed.values[arg] = args[++i];
    } else if (listed(flagOptions, arg)) {
      parsed.flags.insert(arg);
    } else if (arg.size() > 2 && arg.starts_with("--")) {
      parsed.error = "unknown option " + arg;
      return parsed;
    } else {
      parsed.positional.push_back(arg);
    }
  }
  return parsed;
}

}  // namespace vajeh::tools
