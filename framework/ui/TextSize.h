#pragma once
// The player's text size: normal, large or larger, and what each scales the
// game's texts by. Stored in the save file's part "text_size" as
// {"text_size": "normal" | "large" | "larger"}; a save without the part (every
// save of earlier builds) or with a size it does not know reads as normal.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vajeh {

enum class TextSize { Normal, Large, Larger };

inline constexpr TextSize kTextSizes[] = {TextSize::Normal, TextSize::Large, TextSize::Larger};

float TextScaleFactor(TextSize size);
const char* ToString(TextSize size);
std::optional<TextSize> TextSizeNamed(std::string_view name);

nlohmann::ordered_json EncodeTextSize(TextSize size);
// From a saved part (an object).
TextSize DecodeTextSize(const nlohmann::ordered_json& part, std::vector<std::string>& problems);

}  // namespace vajeh
