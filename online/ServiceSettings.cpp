#include "online/ServiceSettings.h"

#include <vector>

#include "engine/core/Settings.h"

namespace vajeh {

std::optional<std::string> UnsetSettingsReason(const engine::Settings& settings,
                                               std::initializer_list<const char*> keys, std::string_view what) {
  std::vector<std::string> unset;
  for (const char* key : keys) {
    if (settings.GetString(key).empty()) unset.emplace_back(key);
  }
  if (unset.empty()) return std::nullopt;
  std::string names;
  for (size_t i = 0; i < unset.size(); ++i) {
    if (i > 0) names += i + 1 == unset.size() ? " and " : ", ";
    names += unset[i];
  }
  return names + (unset.size() == 1 ? " is" : " are") + " not set: " + std::string(what) + " is not asked for";
}

}  // namespace vajeh
