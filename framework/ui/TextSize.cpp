#include "framework/ui/TextSize.h"

#include <nlohmann/json.hpp>

#include "framework/save/SavedNumber.h"

namespace vajeh {

namespace {
constexpr const char* kKey = "text_size";
}

float TextScaleFactor(TextSize size) {
  switch (size) {
    case TextSize::Large: return 1.2f;
    case TextSize::Larger: return 1.4f;
    case TextSize::Normal: break;
  }
  return 1;
}

const char* ToString(TextSize size) {
  switch (size) {
    case TextSize::Large: return "large";
    case TextSize::Larger: return "larger";
    case TextSize::Normal: break;
  }
  return "normal";
}

std::optional<TextSize> TextSizeNamed(std::string_view name) {
  for (TextSize size : kTextSizes) {
    if (name == ToString(size)) return size;
  }
  return std::nullopt;
}

nlohmann::ordered_json EncodeTextSize(TextSize size) { return {{kKey, ToString(size)}}; }

TextSize DecodeTextSize(const nlohmann::ordered_json& part, std::vector<std::string>& problems) {
  auto it = part.find(kKey);
  if (it == part.end()) return TextSize::Normal;
  if (it->is_string()) {
    if (auto size = TextSizeNamed(it->get<std::string>())) return *size;
  }
  problems.push_back(std::string(kKey) + " is not normal, large or larger: " + ShowSaved(*it));
  return TextSize::Normal;
}

}  // namespace vajeh
