#include "engine/sdl/audio/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/sdl/audio/MixerLibrary.h"

namespace engine {

namespace {
// Far above the game's longest music loop.
constexpr size_t kMaxSoundFileBytes = size_t{16} << 20;
// An effect this late is no longer an answer to what the player did.
constexpr double kLatestEffectStart = 0.25;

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
    if (clip->sampleRate == device.frequency && clip->channels == device.channels && device.format == AUDIO_S16SYS) {
      return;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels), clip->sampleRate, device.format,
                          static_cast<Uint8>(device.channels), device.frequency) < 0) {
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

// An encoded clip in the device's format, as the device thread decodes it.
struct DecodedClip {
  enum class State { Queued, Ready, Failed };
  ClipPtr clip;
  std::atomic<State> state{State::Queued};
  Mix_Chunk* chunk = nullptr;  // written before `state` becomes Ready
};

// The audio device and its thread: it opens the device, then decodes the
// encoded clips it is given, in order, a clip being waited for first.
class Device {
 public:
  enum class State { Opening, Open, Failed };

  // An SDL thread rather than a std::thread: SDL frees what it keeps for a thread
  // (its error messages) only when the thread is its own.
  explicit Device(const SdlMixerOptions& options)
      : options_(options), thread_(SDL_CreateThread(&Device::RunThread, "audio device", this)) {
    if (!thread_) {
      Log::Warning(std::string("[SdlMixer] no audio: cannot start its thread: ") + SDL_GetError());
      state_.store(State::Failed, std::memory_order_release);
    }
  }
  ~Device() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    if (thread_) SDL_WaitThread(thread_, nullptr);
    if (state() == State::Open) {
      mix_->HaltChannel(-1);
      for (auto& [clip, decoded] : decoded_) {
        if (decoded->chunk) mix_->FreeChunk(decoded->chunk);
      }
      mix_->CloseAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  State state() const { return state_.load(std::memory_order_acquire); }
  // Valid once the state is Open.
  const DeviceFormat& format() const { return format_; }
  const MixerLibrary& mix() const { return *mix_; }

  // The decoding of `clip`, queued when it is new; `urgent` moves it to the front.
  std::shared_ptr<DecodedClip> Decode(const ClipPtr& clip, bool urgent) {
    std::lock_guard lock(mutex_);
    auto [it, added] = decoded_.try_emplace(clip.get());
    if (added) {
      it->second = std::make_shared<DecodedClip>();
      it->second->clip = clip;
    } else if (!urgent || std::erase(queue_, it->second) == 0) {  // only a queued one can move up
      return it->second;
    }
    if (urgent) {
      queue_.push_front(it->second);
    } else {
      queue_.push_back(it->second);
    }
    wake_.notify_one();
    return it->second;
  }

  bool AwaitSettled(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    settled_.wait_for(lock, limit, [&] { return state() != State::Opening; });
    return state() == State::Open;
  }

 private:
  static int RunThread(void* self) {
    static_cast<Device*>(self)->Run();
    return 0;
  }

  void Run() {
    const bool open = Open(options_);
    {
      std::lock_guard lock(mutex_);
      state_.store(open ? State::Open : State::Failed, std::memory_order_release);
    }
    settled_.notify_all();
    if (!open) return;
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      std::shared_ptr<DecodedClip> next = std::move(queue_.front());
      queue_.pop_front();
      lock.unlock();
      DecodeNow(*next);
      lock.lock();
    }
  }

  bool Open(const SdlMixerOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Warning(std::string("[SdlMixer] no audio: ") + SDL_GetError());
      return false;
    }
    audioStarted_ = true;
    mix_ = LoadMixerLibrary();
    if (!mix_) return false;
    if (mix_->OpenAudioDevice(options.frequency, AUDIO_S16SYS, options.channels, options.chunkSize, nullptr, 0) != 0) {
      Log::Warning(std::string("[SdlMixer] cannot open the audio device: ") + Mix_GetError());
      return false;
    }
    if ((mix_->Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
      Log::Warning(std::string("[SdlMixer] no Ogg Vorbis decoder: ") + Mix_GetError());
    }
    mix_->AllocateChannels(options.mixChannels);
    mix_->QuerySpec(&format_.frequency, &format_.format, &format_.channels);
    return true;
  }

  void DecodeNow(DecodedClip& decoded) const {
    const std::filesystem::path& file = decoded.clip->encodedFile;
    const std::optional<std::string> bytes = ReadFile(file, kMaxSoundFileBytes);
    Mix_Chunk* chunk = nullptr;
    if (bytes) {
      SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
      chunk = rw ? mix_->LoadWAV_RW(rw, 1) : nullptr;
    }
    if (!chunk) {
      Log::Error("[SdlMixer] cannot decode " + file.string() + (bytes ? std::string(": ") + Mix_GetError() : ""));
      decoded.state.store(DecodedClip::State::Failed, std::memory_order_release);
      return;
    }
    decoded.chunk = chunk;
    decoded.state.store(DecodedClip::State::Ready, std::memory_order_release);
  }

  std::atomic<State> state_{State::Opening};
  const MixerLibrary* mix_ = nullptr;  // set, with the format, before the state is Open
  DeviceFormat format_;
  bool audioStarted_ = false;  // written by the thread, read after it has ended
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable settled_;
  bool stopping_ = false;
  std::deque<std::shared_ptr<DecodedClip>> queue_;
  std::unordered_map<const AudioClip*, std::shared_ptr<DecodedClip>> decoded_;
  SdlMixerOptions options_;
  SDL_Thread* thread_;  // last: it starts once everything above is built
};

// A voice waits for its device and decoded clip, then owns a chunk of its own
// over their samples, so that freeing it halts only the channel it plays on.
class SdlVoice final : public AudioVoice {
 public:
  SdlVoice(std::shared_ptr<Device> device, const ClipPtr& clip, bool loop)
      : device_(std::move(device)), clip_(clip), loop_(loop) {}
  // Freeing a chunk also halts every channel that plays it.
  ~SdlVoice() override {
    if (chunk_) device_->mix().FreeChunk(chunk_);
  }

  bool Start(float volume) override {
    volume_ = volume;
    return TryBegin() != Begin::Failed;
  }

  bool HasEnded(double dt) override {
    if (!chunk_) {
      waited_ += dt;
      switch (TryBegin()) {
        case Begin::Started: return false;
        case Begin::Failed: return true;
        case Begin::NotYet: return !loop_ && waited_ > kLatestEffectStart;
      }
    }
    // A channel that went quiet may already carry another source's chunk.
    const MixerLibrary& mix = device_->mix();
    return !(mix.Playing(channel_) && mix.GetChunk(channel_) == chunk_);
  }

  void SetVolume(float volume) override {
    volume_ = volume;
    if (chunk_) device_->mix().VolumeChunk(chunk_, MixVolume(volume));
  }

 private:
  enum class Begin { Started, NotYet, Failed };

  Begin TryBegin() {
    switch (device_->state()) {
      case Device::State::Opening: return Begin::NotYet;
      case Device::State::Failed: return Begin::Failed;
      case Device::State::Open: break;
    }
    const MixerLibrary& mix = device_->mix();
    if (clip_->encoded()) {
      if (!decoded_) decoded_ = device_->Decode(clip_, true);
      switch (decoded_->state.load(std::memory_order_acquire)) {
        case DecodedClip::State::Queued: return Begin::NotYet;
        case DecodedClip::State::Failed: return Begin::Failed;
        case DecodedClip::State::Ready: break;
      }
      chunk_ = mix.QuickLoad_RAW(decoded_->chunk->abuf, decoded_->chunk->alen);
    } else {
      pcm_.emplace(clip_, device_->format());
      if (pcm_->ok()) chunk_ = mix.QuickLoad_RAW(pcm_->data(), pcm_->size());
    }
    if (!chunk_) return Begin::Failed;
    mix.VolumeChunk(chunk_, MixVolume(volume_));
    channel_ = mix.PlayChannelTimed(-1, chunk_, loop_ ? -1 : 0, -1);
    if (channel_ < 0) {
      Log::Warning("[SdlMixer] cannot play " + clip_->name + ": " + Mix_GetError());
      mix.FreeChunk(chunk_);
      chunk_ = nullptr;
      return Begin::Failed;
    }
    return Begin::Started;
  }

  std::shared_ptr<Device> device_;  // open until the last voice is gone
  ClipPtr clip_;
  bool loop_;
  float volume_ = 1;
  double waited_ = 0;
  std::shared_ptr<DecodedClip> decoded_;
  std::optional<DevicePcm> pcm_;
  Mix_Chunk* chunk_ = nullptr;
  int channel_ = -1;
};

Device* g_device = nullptr;  // the open one; only one at a time

class SdlOutput final : public AudioOutput {
 public:
  explicit SdlOutput(const SdlMixerOptions& options) : device_(std::make_shared<Device>(options)) {
    g_device = device_.get();
  }
  ~SdlOutput() override { g_device = nullptr; }
  std::unique_ptr<AudioVoice> CreateVoice(const ClipPtr& clip, bool loop) override {
    return std::make_unique<SdlVoice>(device_, clip, loop);
  }
  void Preload(const ClipPtr& clip) override { device_->Decode(clip, false); }
  std::string_view name() const override { return "sdl"; }

 private:
  std::shared_ptr<Device> device_;
};
}  // namespace

std::shared_ptr<AudioMixer> OpenSdlMixer(const SdlMixerOptions& options) {
  if (g_device) {
    Log::Error("[SdlMixer] the audio device is already open");
    return nullptr;
  }
  return AudioMixer::Create(std::make_unique<SdlOutput>(options));
}

bool AwaitSdlAudioDevice(std::chrono::milliseconds limit) { return g_device && g_device->AwaitSettled(limit); }

}  // namespace engine
