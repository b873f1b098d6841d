// boardgen [--rows R] [--cols C] [--seed S] [--trace] [--draws] WORD...:
// one generated board as JSON, null when none could be made.

#include <climits>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Utf.h"
#include "levels/BoardCreator.h"
#include "levels/Decimal.h"
#include "tools/ToolCommand.h"
#include "tools/levels/ToolArgs.h"

namespace vajeh::tools {
namespace {

nlohmann::ordered_json TraceJson(const std::vector<levels::PlacedWord>& placements) {
  nlohmann::ordered_json trace = nlohmann::ordered_json::array();
  for (const levels::PlacedWord& placed : placements) {
    trace.push_back({{"word", engine::Utf16ToUtf8(placed.word)},
                     {"type", levels::PlacementTypeName(placed.placement.type)},
                     {"x", placed.placement.x},
                     {"y", placed.placement.y},
                     {"forward", placed.forward}});
  }
  return trace;
}

nlohmann::ordered_json DrawsJson(const std::vector<levels::Draw>& draws) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const levels::Draw& draw : draws) out.push_back({draw.a, draw.b, draw.value});
  return out;
}

int RunBoardgen(const std::vector<std::string>& args) {
  ToolArgs parsed = ParseToolArgs(args, {"--rows", "--cols", "--seed"}, {"--trace", "--draws"});
  std::vector<std::u16string> words;
  bool wordsOk = true;
  for (const std::string& arg : parsed.positional) {
    std::optional<std::u16string> word = engine::TryUtf8ToUtf16(arg);
    wordsOk = wordsOk && word.has_value();
    if (word) words.push_back(*word);
  }
  const levels::BoardSize preferred = levels::PreferredBoardSize(words);
  auto number = [&](const char* option, int fallback) {
    std::optional<std::string> text = parsed.Value(option);
    return text ? levels::ParseDecimal(*text) : std::optional<int>(fallback);
  };
  std::optional<int> rows = number("--rows", preferred.rows);
  std::optional<int> cols = number("--cols", preferred.cols);
  std::optional<int> seed = number("--seed", 0);
  if (!parsed.error.empty() || !rows || !cols || !seed || !wordsOk) {
    std::cerr << "usage: vajeh-tools boardgen [--rows R] [--cols C] [--seed S] [--trace] [--draws] WORD..."
              << (parsed.error.empty() ? "" : " (" + parsed.error + ")") << "\n";
    return 2;
  }
  uint32_t chosen = static_cast<uint32_t>(*seed);
  if (chosen == 0) {
    // A board of its own each run; the seed is told so the board can be made again.
    chosen = std::random_device{}() % INT_MAX + 1;  // one that --seed takes
    std::cerr << "boardgen: seed " << chosen << "\n";
  }
  levels::SeededRandom seeded(chosen);
  levels::RecordingRandom recording(seeded);
  levels::GenerationReport report;
  std::optional<levels::BoardData> board = levels::BoardCreator::Create(words, *rows, *cols, recording, &report);
  if (!board) {
    std::cout << "null\n";
    return 0;
  }
  nlohmann::ordered_json out;
  out["rows"] = board->rows;
  out["cols"] = board->cols;
  out["grid"] = nlohmann::ordered_json::array();
  for (const std::u16string& row : levels::RowStrings(*board)) out["grid"].push_back(engine::Utf16ToUtf8(row));
  if (parsed.Has("--trace")) out["trace"] = TraceJson(report.placements);
  if (parsed.Has("--draws")) out["draws"] = DrawsJson(recording.draws());
  std::cout << out.dump() << "\n";
  return 0;
}

}  // namespace

VAJEH_TOOL_COMMAND(boardgen, "boardgen [--rows R] [--cols C] [--seed S] [--trace] [--draws] WORD...",
                   "generates a board for the words, as JSON", RunBoardgen);

}  // namespace vajeh::tools
