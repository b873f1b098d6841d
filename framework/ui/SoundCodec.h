#pragma once
// The sound player's part of the save file ("sound_manager"): the music and
// sound-effect switches ("is_music_on", "is_sound_effects_on"). A switch that is
// missing is on; one that is not true or false is on too, and a problem.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vajeh {

struct SoundSwitches {
  bool music = true;
  bool effects = true;
};

nlohmann::ordered_json EncodeSoundSwitches(const SoundSwitches& switches);
// From a saved part (an object).
SoundSwitches DecodeSoundSwitches(const nlohmann::ordered_json& part, std::vector<std::string>& problems);

}  // namespace vajeh
