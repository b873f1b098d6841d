#pragma once
// The game manager's part of the save file ("game_manager") and its reading.
//
// Reading trusts nothing: a member of the wrong type or a number outside its
// range counts as missing, text must be valid UTF-8, and found level words and
// boards are not read back (an unfinished level starts again on a new board).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "progress/ProgressState.h"

namespace vajeh {

nlohmann::ordered_json EncodeProgress(const ProgressState& state);

// Fills `state` from a saved part; what could not be used is described in `problems`.
ProgressState DecodeProgress(const nlohmann::ordered_json& part, std::vector<std::string>& problems);

// "a,b,c": the words in order, joined with commas.
std::string JoinWords(const levels::WordOrderSet& words);
// Every piece between commas, the empty one too.
levels::WordOrderSet SplitWords(std::u16string_view text);

}  // namespace vajeh
