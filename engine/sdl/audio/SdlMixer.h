#pragma once
// The mixer on SDL2_mixer: one mixer channel per sounding source. Start delays
// are counted by the mixer in game time; the frame loop polls for sources that
// ended. Only one can be open at a time.
//
// The device opens on a thread of its own, so that a slow or missing audio
// driver never holds up a frame; the same thread then decodes the encoded clips
// (those being waited for first). A sound played before its device or its
// decoded clip is there waits for them: music starts late, an effect that would
// start more than a quarter of a second late is dropped, and with no device at
// all every source ends at once.

#include <chrono>
#include <memory>

#include "engine/audio/AudioMixer.h"

namespace engine {

struct SdlMixerOptions {
  int frequency = 44100;
  int channels = 2;
  int chunkSize = 1024;  // frames per device buffer
  int mixChannels = 32;  // sounds at once (taps on tiles come quickly)
};

// Starts opening the audio device and returns its mixer at once; nullptr (logged)
// when one is open already.
std::shared_ptr<AudioMixer> OpenSdlMixer(const SdlMixerOptions& options = {});

// Waits at most `limit` for the open mixer's device to open or fail; whether it is
// open. For tests and benchmarks: the game never waits for it.
bool AwaitSdlAudioDevice(std::chrono::milliseconds limit);

}  // namespace engine
