#pragma once
// A mixer without a device, for headless runs and tests: a source plays for
// its clip's length in game time (forever when looping) and makes no sound. An
// encoded clip's length is read from its Ogg pages; nothing is decoded.

#include <memory>

#include "engine/audio/AudioMixer.h"

namespace engine {

std::shared_ptr<AudioMixer> MakeNullMixer();

}  // namespace engine
