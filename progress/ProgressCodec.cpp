#include "progress/ProgressCodec.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/Utf.h"

namespace vajeh {

using nlohmann::ordered_json;

namespace {

constexpr int64_t kMaxCount = 1'000'000'000;  // coins, letters, stocks
constexpr int64_t kMaxLevel = 1'000'000;

ordered_json Entries(const std::map<std::u16string, int>& map) {
  ordered_json out = ordered_json::array();
  for (const auto& [key, value] : map) out.push_back({{"key", engine::Utf16ToUtf8(key)}, {"value", value}});
  return out;
}

ordered_json Entries(const OrderedCounts& counts) {
  ordered_json out = ordered_json::array();
  for (const auto& [key, value] : counts.entries()) out.push_back({{"key", key}, {"value", value}});
  return out;
}

ordered_json Board(const levels::BoardData& b) {
  ordered_json grid = ordered_json::array();
  for (int r = 0; r < b.rows; ++r) {
    ordered_json row = ordered_json::array();
    for (int c = 0; c < b.cols; ++c) {
      char16_t letter = b.At(r, c);
      row.push_back(letter == levels::kEmptyCell ? std::string("-") : engine::Utf16ToUtf8(std::u16string(1, letter)));
    }
    grid.push_back(std::move(row));
  }
  return {{"rows", b.rows}, {"cols", b.cols}, {"grid", std::move(grid)}};
}

std::optional<int> Number(const ordered_json& object, const char* key, int64_t min, int64_t max,
                          std::vector<std::string>& problems) {
  auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  if (!it->is_number_integer() || it->get<int64_t>() < min || it->get<int64_t>() > max) {
    // Unsigned values beyond int64 also land here.
    problems.push_back(std::string(key) + " is not a whole number from " + std::to_string(min) + " to " +
                       std::to_string(max) + ": " + it->dump());
    return std::nullopt;
  }
  return static_cast<int>(it->get<int64_t>());
}

std::optional<std::u16string> Text(const ordered_json& value) {
  if (!value.is_string()) return std::nullopt;
  return engine::TryUtf8ToUtf16(value.get_ref<const std::string&>());
}

template <class Add>
void ReadEntries(const ordered_json& object, const char* key, int64_t min, int64_t max,
                 std::vector<std::string>& problems, const Add& add) {
  auto it = object.find(key);
  if (it == object.end()) return;
  if (!it->is_array()) {
    problems.push_back(std::string(key) + " is not a list of entries");
    return;
  }
  for (const auto& e : *it) {
    if (!e.is_object()) continue;
    auto k = e.find("key");
    auto name = k == e.end() ? std::nullopt : Text(*k);
    auto value = Number(e, "value", min, max, problems);
    if (!name || !value) {
      problems.push_back(std::string("an entry of ") + key + " was left out: " + e.dump());
      continue;
    }
    add(*name, *value);
  }
}

void ReadLevelRecord(const ordered_json& record, ProgressState& state, std::vector<std::string>& problems) {
  if (!record.is_object()) return;
  auto number = Number(record, "level_number", 1, kMaxLevel, problems);
  if (!number) {
    problems.push_back("a level record without a level number was left out");
    return;
  }
  levels::LevelSaveData data;
  if (auto it = record.find("found_extra_words"); it != record.end()) {
    if (auto text = Text(*it)) data.foundExtraWords = SplitWords(*text);
  }
  auto into = [](std::map<std::u16string, int>& map) {
    return [&map](const std::u16string& k, int v) { map[k] = v; };
  };
  ReadEntries(record, "letter_hints", 0, kMaxLevel, problems, into(data.letterHints));
  ReadEntries(record, "tile_hints", 0, kMaxLevel, problems, into(data.tileHints));
  ReadEntries(record, "finger_hints", 0, kMaxLevel, problems, into(data.fingerHints));
  // A later record of the same level replaces an earlier one.
  if (auto* existing = state.FindLevel(*number)) {
    *existing = std::move(data);
  } else {
    state.levelSaveDatas.emplace_back(*number, std::move(data));
  }
}

std::vector<int> CompletedLevels(const ordered_json& part, std::vector<std::string>& problems) {
  std::vector<int> out;
  auto it = part.find("CompletedLevels");
  if (it == part.end() || !it->is_string()) return out;
  auto list = ordered_json::parse(it->get_ref<const std::string&>(), nullptr, false);
  if (list.is_discarded() || !list.is_array()) {
    problems.push_back("CompletedLevels does not hold a list");
    return out;
  }
  for (const auto& v : list) {
    if (v.is_number_integer() && v.get<int64_t>() >= 0 && v.get<int64_t>() <= kMaxLevel) {
      out.push_back(static_cast<int>(v.get<int64_t>()));
    }
  }
  return out;
}

}  // namespace

std::string JoinWords(const levels::WordOrderSet& words) {
  std::string out;
  for (const auto& w : words) {
    if (!out.empty()) out += ',';
    out += engine::Utf16ToUtf8(w);
  }
  return out;
}

levels::WordOrderSet SplitWords(std::u16string_view text) {
  levels::WordOrderSet out;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(u',', start);
    out.Insert(std::u16string(text.substr(start, comma == std::u16string_view::npos ? comma : comma - start)));
    if (comma == std::u16string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

ordered_json EncodeProgress(const ProgressState& s) {
  ordered_json records = ordered_json::array();
  for (const auto& [number, data] : s.levelSaveDatas) {
    ordered_json r = {{"level_number", number},
                      {"found_words", JoinWords(data.foundLevelWords)},
                      {"found_extra_words", JoinWords(data.foundExtraWords)},
                      {"letter_hints", Entries(data.letterHints)},
                      {"tile_hints", Entries(data.tileHints)},
                      {"finger_hints", Entries(data.fingerHints)}};
    if (data.boardData) r["board_data"] = Board(*data.boardData);
    records.push_back(std::move(r));
  }
  return {{"last_level_completed", s.LastCompletedLevel},
          {"num_coins", s.NumCoins},
          {"num_levels_till_next_ad", s.NumLevelsTillNextAd},
          {"extra_letters", s.NumExtraWordLettersFound},
          {"hint_amounts", Entries(s.HintAmounts)},
          {"level_save_data", std::move(records)},
          {"CompletedLevels", ordered_json(s.CompletedLevels).dump()},
          {"CurrentRandomLevel", s.CurrentRandomLevel}};
}

ProgressState DecodeProgress(const ordered_json& part, std::vector<std::string>& problems) {
  ProgressState s;
  if (!part.is_object()) {
    problems.push_back("the game manager's part is not an object");
    return s;
  }
  s.LastCompletedLevel = Number(part, "last_level_completed", 0, kMaxLevel, problems).value_or(0);
  s.NumCoins = Number(part, "num_coins", 0, kMaxCount, problems).value_or(0);
  s.NumLevelsTillNextAd = Number(part, "num_levels_till_next_ad", -kMaxLevel, kMaxLevel, problems).value_or(0);
  s.NumExtraWordLettersFound = Number(part, "extra_letters", 0, kMaxCount, problems).value_or(0);
  // A stock below 0 owns no hints, but would keep the hint from being paid for
  // with coins (only a stock of exactly 0 is), so it is read as 0.
  ReadEntries(part, "hint_amounts", -kMaxCount, kMaxCount, problems, [&](const std::u16string& k, int v) {
    const std::string id = engine::Utf16ToUtf8(k);
    if (v < 0) problems.push_back("the stock of " + id + " hints is " + std::to_string(v) + ", read as 0");
    s.HintAmounts[id] = std::max(v, 0);
  });
  if (auto it = part.find("level_save_data"); it != part.end() && it->is_array()) {
    for (const auto& record : *it) ReadLevelRecord(record, s, problems);
  }
  s.CompletedLevels = CompletedLevels(part, problems);
  s.CurrentRandomLevel =
      Number(part, "CurrentRandomLevel", 0, kMaxLevel, problems).value_or(s.LastCompletedLevel + 1);
  return s;
}

}  // namespace vajeh
