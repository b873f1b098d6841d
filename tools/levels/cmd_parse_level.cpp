// parse-level FILE [--number N]: a level file as the game reads it, as JSON.

#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/core/Utf.h"
#include "levels/Decimal.h"
#include "levels/LevelData.h"
#include "tools/ToolCommand.h"
#include "tools/levels/ToolArgs.h"

namespace vajeh::tools {
namespace {

// Expects a level whose LoadLevelFile has already succeeded. The ordered JSON type keeps keys in
// the order they are assigned, so moving a line here changes the printed output.
nlohmann::ordered_json ToJson(levels::LevelData& level) {
  nlohmann::ordered_json out;
  out["hint"] = engine::Utf16ToUtf8(level.Hint());
  out["type"] = level.LevelType();
  out["answer"] = engine::Utf16ToUtf8(level.LevelAnsware());
  // The string is wrapped so that both branches become JSON and a missing writer prints as null.
  // With a bare std::string the nullptr would be turned into a string instead.
  out["writer"] = level.Writer() ? nlohmann::ordered_json(engine::Utf16ToUtf8(*level.Writer())) : nullptr;
  // Set to an array before the loop, so that a level without words prints [] and the key is still
  // there.
  out["words"] = nlohmann::ordered_json::array();
  for (const std::u16string& word : level.Words()) out["words"].push_back(engine::Utf16ToUtf8(word));
  out["maxWordLength"] = level.MaxWordLength();
  return out;
}

int RunParseLevel(const std::vector<std::string>& args) {
  ToolArgs parsed = ParseToolArgs(args, {"--number"}, {});
  // Without --number the level is number 1. Text that does not parse leaves number empty and is
  // turned down together with the other argument errors below, where the usage line then carries
  // no reason in brackets.
  std::optional<int> number = levels::ParseDecimal(parsed.Value("--number").value_or("1"));
  if (!parsed.error.empty() || parsed.positional.size() != 1 || !number) {
    std::cerr << "usage: vajeh-tools parse-level FILE [--number N]"
              << (parsed.error.empty() ? "" : " (" + parsed.error + ")") << "\n";
    return 2;
  }
  const std::string& file = parsed.positional[0];
  levels::LevelData level(levels::TextAsset::FromFile(file, levels::kMaxLevelFileBytes), *number);
  // Loading returns the failure text, or nothing on success, and has to happen before ToJson reads
  // the level.
  if (std::optional<std::string> failure = level.LoadLevelFile()) {
    std::cerr << "parse-level: " << file << ": malformed level file: " << *failure << "\n";
    return 1;
  }
  std::cout << ToJson(level).dump() << "\n";
  return 0;
}

}  // namespace

// VAJEH_TOOL_COMMAND takes the name as an identifier, which cannot hold the hyphen.
[[maybe_unused]] static const bool kRegisteredParseLevel =
    RegisterCommand({"parse-level", "parse-level FILE [--number N]",
                     "prints a level file as the game parses it, as JSON", RunParseLevel});

}  // namespace vajeh::tools
