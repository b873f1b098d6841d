#include "framework/ui/SoundCodec.h"

#include <nlohmann/json.hpp>

#include "framework/save/SavedNumber.h"

namespace vajeh {

nlohmann::ordered_json EncodeSoundSwitches(const SoundSwitches& switches) {
  return {{"is_music_on", switches.music}, {"is_sound_effects_on", switches.effects}};
}

SoundSwitches DecodeSoundSwitches(const nlohmann::ordered_json& part, std::vector<std::string>& problems) {
  auto flag = [&](const char* key) {
    auto it = part.find(key);
    if (it == part.end()) return true;
    if (it->is_boolean()) return it->get<bool>();
    problems.push_back(std::string(key) + " is not true or false: " + ShowSaved(*it));
    return true;
  };
  SoundSwitches switches;
  switches.music = flag("is_music_on");
  switches.effects = flag("is_sound_effects_on");
  return switches;
}

}  // namespace vajeh
