#pragma once
// Command-line arguments of the level tools: options with a value, flags and
// positional arguments, in any order.

#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vajeh::tools {

struct ToolArgs {
  std::vector<std::string> positional;
  std::map<std::string, std::string> values;
  std::set<std::string> flags;
  std::string error;  // empty when the arguments parsed

  bool Has(const std::string& flag) const { return flags.contains(flag); }
  std::optional<std::string> Value(const std::string& option) const {
    auto it = values.find(option);
    return it == values.end() ? std::nullopt : std::optional(it->second);
  }
};

ToolArgs ParseToolArgs(const std::vector<std::string>& args, std::initializer_list<std::string_view> valueOptions,
                       std::initializer_list<std::string_view> flagOptions);

}  // namespace vajeh::tools
