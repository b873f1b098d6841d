#pragma once
// The mixer on SDL2_mixer: one mixer channel per sounding source. Start delays
// are counted by the mixer in game time; the frame loop polls for sources that
// ended. Only one can be open at a time.

#include <memory>

#include "engine/audio/AudioMixer.h"

namespace engine {

struct SdlMixerOptions {
  int frequency = 44100;
  int channels = 2;
  int chunkSize = 1024;   // frames per device buffer
  int mixChannels = 32;   // sounds at once (taps on tiles come quickly)
};

// Opens the audio device; nullptr (logged) when there is none or one is open.
std::shared_ptr<AudioMixer> OpenSdlMixer(const SdlMixerOptions& options = {});

}  // namespace engine
