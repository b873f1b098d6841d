#include "engine/sdl/audio/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
bool g_open = false;

struct DeviceFormat {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
};

int MixVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

// The clip's PCM in the device's format: the clip's own memory when it already
// matches, else a converted copy.
class DevicePcm {
 public:
  DevicePcm(const ClipPtr& clip, const DeviceFormat& device) : clip_(clip) {
    if (clip->sampleRate == device.frequency && clip->channels == device.channels &&
        device.format == AUDIO_S16SYS) {
      return;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate,
                          device.format, static_cast<Uint8>(device.channels), device.frequency) < 0) {
      Log::Error("[SdlMixer] cannot convert clip " + clip->name + ": " + SDL_GetError());
      failed_ = true;
      return;
    }
    const size_t bytes = clip->samples.size() * sizeof(int16_t);
    converted_.resize(bytes * static_cast<size_t>(cvt.len_mult));
    std::memcpy(converted_.data(), clip->samples.data(), bytes);
    cvt.buf = converted_.data();
    cvt.len = static_cast<int>(bytes);
    if (SDL_ConvertAudio(&cvt) < 0) {
      Log::Error("[SdlMixer] cannot convert clip " + clip->name + ": " + SDL_GetError());
      failed_ = true;
      return;
    }
    converted_.resize(static_cast<size_t>(cvt.len_cvt));
  }

  bool ok() const { return !failed_; }
  Uint8* data() {
    if (!converted_.empty()) return converted_.data();
    // SDL_mixer only reads the memory of a quick-loaded chunk.
    return reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip_->samples.data()));
  }
  Uint32 size() const {
    return static_cast<Uint32>(converted_.empty() ? clip_->samples.size() * sizeof(int16_t) : converted_.size());
  }

 private:
  ClipPtr clip_;  // keeps the memory alive while the chunk plays
  std::vector<Uint8> converted_;
  bool failed_ = false;
};

class SdlVoice final : public AudioVoice {
 public:
  SdlVoice(const ClipPtr& clip, bool loop, const DeviceFormat& device)
      : name_(clip->name), pcm_(clip, device), loop_(loop) {
    if (pcm_.ok()) chunk_ = Mix_QuickLoad_RAW(pcm_.data(), pcm_.size());
  }
  // Freeing a chunk also halts every channel that plays it.
  ~SdlVoice() override {
    if (chunk_) Mix_FreeChunk(chunk_);
  }

  bool Start(float volume) override {
    if (!chunk_) return false;
    Mix_VolumeChunk(chunk_, MixVolume(volume));
    channel_ = Mix_PlayChannel(-1, chunk_, loop_ ? -1 : 0);
    if (channel_ < 0) {
      Log::Warning("[SdlMixer] cannot play " + name_ + ": " + Mix_GetError());
      return false;
    }
    return true;
  }

  // A channel that went quiet may already carry another source's chunk.
  bool HasEnded(double) override { return !(Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_); }

  void SetVolume(float volume) override { Mix_VolumeChunk(chunk_, MixVolume(volume)); }

 private:
  std::string name_;
  DevicePcm pcm_;
  bool loop_;
  Mix_Chunk* chunk_ = nullptr;
  int channel_ = -1;
};

class SdlOutput final : public AudioOutput {
 public:
  explicit SdlOutput(const DeviceFormat& device) : device_(device) { g_open = true; }
  ~SdlOutput() override {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_open = false;
  }
  std::unique_ptr<AudioVoice> CreateVoice(const ClipPtr& clip, bool loop) override {
    return std::make_unique<SdlVoice>(clip, loop, device_);
  }
  std::string_view name() const override { return "sdl"; }

 private:
  DeviceFormat device_;
};
}  // namespace

std::shared_ptr<AudioMixer> OpenSdlMixer(const SdlMixerOptions& options) {
  if (g_open) {
    Log::Error("[SdlMixer] the audio device is already open");
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("[SdlMixer] no audio: ") + SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudioDevice(options.frequency, AUDIO_S16SYS, options.channels, options.chunkSize, nullptr, 0) != 0) {
    Log::Warning(std::string("[SdlMixer] cannot open the audio device: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(options.mixChannels);
  DeviceFormat device;
  Mix_QuerySpec(&device.frequency, &device.format, &device.channels);
  return AudioMixer::Create(std::make_unique<SdlOutput>(device));
}

}  // namespace engine
