/*
 * Opens the SDL2_mixer shared library at run time and fills a table of function pointers from it.
 * LoadMixerLibrary runs Load once and keeps its result, and Load uses Find for each name. Callers
 * get the complete table or null.
 */
#include "engine/sdl/audio/MixerLibrary.h"

#include <SDL.h>

#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
  if (!function) Log::Error(std::string("[SdlMixer] ") + kLibraryFile + " has no " + name);
  return function != nullptr;
}

// The chain of && stops at the first missing name, so one failure logs one error. The table is
// static, which keeps the returned pointer valid after the call.
const MixerLibrary* Load() {
  void* library = SDL_LoadObject(kLibraryFile);  // kept for the rest of the run
  if (!library) {
    Log::Warning(std::string("[SdlMixer] no audio: cannot load ") + kLibraryFile + ": " + SDL_GetError());
    return nullptr;
  }
  static MixerLibrary mixer;
  const bool found =
      Find(library, "Mix_Init", mixer.Init) && Find(library, "Mix_OpenAudioDevice", mixer.OpenAudioDevice) &&
      Find(library, "Mix_AllocateChannels", mixer.AllocateChannels) &&
      Find(library, "Mix_QuerySpec", mixer.QuerySpec) && Find(library, "Mix_LoadWAV_RW", mixer.LoadWAV_RW) &&
      Find(library, "Mix_QuickLoad_RAW", mixer.QuickLoad_RAW) && Find(library, "Mix_FreeChunk", mixer.FreeChunk) &&
      Find(library, "Mix_VolumeChunk", mixer.VolumeChunk) &&
      Find(library, "Mix_PlayChannelTimed", mixer.PlayChannelTimed) && Find(library, "Mix_Playing", mixer.Playing) &&
      Find(library, "Mix_GetChunk", mixer.GetChunk) && Find(library, "Mix_HaltChannel", mixer.HaltChannel) &&
      Find(library, "Mix_CloseAudio", mixer.CloseAudio);
  return found ? &mixer : nullptr;
}
}  // namespace

const MixerLibrary* LoadMixerLibrary() {
  static std::once_flag once;
  static const MixerLibrary* mixer = nullptr;
  // Threads that arrive during the load wait for it to finish. A failure is kept as well: later
  // calls return null without trying again.
  std::call_once(once, [] { mixer = Load(); });
  return mixer;
}

}  // namespace engine
