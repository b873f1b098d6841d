#pragma once
// SDL2_mixer, loaded by the audio device's thread when it first opens the device
// rather than by the program's loader at start: the library and the codecs it
// brings (MIDI synthesis, trackers, MP3, Opus, FLAC) take longer to load than
// the rest of the game's start, and a headless run never needs them.

#include <SDL_mixer.h>

namespace engine {

struct MixerLibrary {
  decltype(&Mix_Init) Init;
  decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_QuerySpec) QuerySpec;
  decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
  decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_VolumeChunk) VolumeChunk;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
  decltype(&Mix_Playing) Playing;
  decltype(&Mix_GetChunk) GetChunk;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_CloseAudio) CloseAudio;
};

// The library's functions, loaded on the first call (from any thread, once);
// null, logged, when it or one of them cannot be loaded.
const MixerLibrary* LoadMixerLibrary();

}  // namespace engine
