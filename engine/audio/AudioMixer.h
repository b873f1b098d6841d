#pragma once
// The game's mixer: every play makes a new source that waits out its start
// delay, sounds once or in a loop, and then reports itself finished. The mixer
// is advanced once per frame by game time; where the sound goes is its output's
// business (SDL2_mixer on a device, or the null output of headless runs).
//
//   auto* mixer = world.services().Get<engine::AudioMixer>();
//   std::unique_ptr<engine::AudioSource> s = mixer->Play(clip, {.loop = false, .delay = 0.2, .volume = 0.8});
//   ... every frame: if (s->isFinished()) s.reset();
//
// [SECTION] Playing: options and sources
// [SECTION] Outputs: what a backend supplies
// [SECTION] Mixer and its place in the world

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class World;
class AudioMixer;
class AudioVoice;

// ----------------------------------------------------------------------------
// [SECTION] Playing
// ----------------------------------------------------------------------------
struct PlayOptions {
  bool loop = false;
  double delay = 0;  // seconds of game time before the sound starts
  float volume = 1;  // 0..1
};

// One play of one clip. Destroying a source silences it.
class AudioSource {
 public:
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  // Ends the sound now (also while it is still waiting); it counts as finished.
  void Stop();
  void SetVolume(float volume);
  float volume() const { return volume_; }

  bool isWaiting() const { return state_ == State::Waiting; }    // inside its start delay
  bool isPlaying() const { return state_ == State::Playing; }    // sounding now
  bool isFinished() const { return state_ == State::Finished; }  // ended, stopped or never started

 private:
  friend class AudioMixer;
  enum class State { Waiting, Playing, Finished };
  AudioSource(std::shared_ptr<AudioMixer> mixer, ClipPtr clip, const PlayOptions& options);
  void Advance(double dt);
  void Begin();
  void Finish();

  std::shared_ptr<AudioMixer> mixer_;  // keeps the output open while the source exists
  ClipPtr clip_;
  bool loop_;
  double delayLeft_;
  float volume_;
  State state_ = State::Waiting;
  std::unique_ptr<AudioVoice> voice_;
};

// ----------------------------------------------------------------------------
// [SECTION] Outputs
// ----------------------------------------------------------------------------
// A clip sounding on an output. Destroying the voice silences it.
class AudioVoice {
 public:
  virtual ~AudioVoice() = default;
  // False when the output could not start it (it logs why).
  virtual bool Start(float volume) = 0;
  // Polled once per frame while the voice plays, with the frame's game time.
  virtual bool HasEnded(double dt) = 0;
  virtual void SetVolume(float volume) = 0;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Called only with a clip that has sound.
  virtual std::unique_ptr<AudioVoice> CreateVoice(const ClipPtr& clip, bool loop) = 0;
  // An encoded clip that will be played: an output that decodes may start on it now.
  virtual void Preload(const ClipPtr& /*clip*/) {}
  virtual std::string_view name() const = 0;
};

// ----------------------------------------------------------------------------
// [SECTION] Mixer
// ----------------------------------------------------------------------------
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
 public:
  static std::shared_ptr<AudioMixer> Create(std::unique_ptr<AudioOutput> output);
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Always returns a source; a missing or empty clip gives one that is already
  // finished. With no delay the sound starts at once.
  std::unique_ptr<AudioSource> Play(ClipPtr clip, const PlayOptions& options = {});
  // Lets the output decode an encoded clip before it is first played (beside the
  // frames where it can), so that its first play is not late.
  void Preload(const ClipPtr& clip);
  // Starts sources whose delay is over and notes the ones that ended.
  void Update(double dt);

  size_t sourceCount() const { return sources_.size(); }
  std::string_view outputName() const { return output_->name(); }

 private:
  friend class AudioSource;
  explicit AudioMixer(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {}

  std::unique_ptr<AudioOutput> output_;
  std::vector<AudioSource*> sources_;
};

// Registers the mixer as the world's audio service (services().Get<AudioMixer>())
// and advances it by the frame's game time at the start of every frame.
void AttachMixer(World& world, std::shared_ptr<AudioMixer> mixer);

}  // namespace engine
