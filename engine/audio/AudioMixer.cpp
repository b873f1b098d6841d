/*
 * Runs each play of a clip as a source that goes from waiting to playing to finished as frame time
 * is fed in. The caller owns the source; the mixer only lists its address, added in the
 * constructor and erased in the destructor. Each source shares ownership of the mixer, so the
 * output outlives the voices it made.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Sums of frame times carry rounding; a delay this close to over is over.
constexpr double kTimeEpsilon = 1e-9;

// NaN and both infinities become 0, so an infinite volume is silent, not full.
float ClampVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f; }
double ClampDelay(double delay) { return std::isfinite(delay) ? std::max(delay, 0.0) : 0.0; }
}  // namespace

// ---------------------------------------------------------------------------
// AudioSource
// ---------------------------------------------------------------------------
AudioSource::AudioSource(std::shared_ptr<AudioMixer> mixer, ClipPtr clip, const PlayOptions& options)
    : mixer_(std::move(mixer)),
      clip_(std::move(clip)),
      loop_(options.loop),
      delayLeft_(ClampDelay(options.delay)),
      volume_(ClampVolume(options.volume)) {
  mixer_->sources_.push_back(this);
}

AudioSource::~AudioSource() {
  voice_.reset();
  std::erase(mixer_->sources_, this);
}

void AudioSource::Stop() { Finish(); }

void AudioSource::SetVolume(float volume) {
  volume_ = ClampVolume(volume);
  if (voice_) voice_->SetVolume(volume_);
}

void AudioSource::Advance(double dt) {
  if (state_ == State::Waiting) {
    delayLeft_ -= dt;
    if (delayLeft_ > kTimeEpsilon) return;
    // With 0.010 s of delay left and a frame of 0.016 s, the voice is credited with 0.006 s.
    dt = std::max(-delayLeft_, 0.0);  // the part of the frame after the delay ended
    Begin();
  }
  // Begin may have finished the source already; voice_ is set only while the state is Playing.
  if (state_ == State::Playing && voice_->HasEnded(dt)) Finish();
}

void AudioSource::Begin() {
  if (!clip_ || !clip_->hasSound()) {
    Finish();
    return;
  }
  voice_ = mixer_->output_->CreateVoice(clip_, loop_);
  if (voice_ && voice_->Start(volume_)) {
    state_ = State::Playing;
  } else {
    Finish();
  }
}

void AudioSource::Finish() {
  voice_.reset();
  state_ = State::Finished;
}

// ---------------------------------------------------------------------------
// AudioMixer
// ---------------------------------------------------------------------------
std::shared_ptr<AudioMixer> AudioMixer::Create(std::unique_ptr<AudioOutput> output) {
  // The constructor is private, so std::make_shared cannot call it.
  return std::shared_ptr<AudioMixer>(new AudioMixer(std::move(output)));
}

AudioMixer::~AudioMixer() = default;

std::unique_ptr<AudioSource> AudioMixer::Play(ClipPtr clip, const PlayOptions& options) {
  if (!clip) Log::Error("[AudioMixer] Play was given no clip");
  std::unique_ptr<AudioSource> source(new AudioSource(shared_from_this(), std::move(clip), options));
  // A step of zero starts an undelayed source now, not at the next Update.
  source->Advance(0);
  return source;
}

void AudioMixer::Preload(const ClipPtr& clip) {
  if (clip && clip->encoded()) output_->Preload(clip);
}

void AudioMixer::Update(double dt) {
  // Advance must not create or destroy sources, as that would change the vector during this loop.
  // Finished ones stay listed until their owner destroys them.
  for (AudioSource* source : sources_) source->Advance(dt);
}

void AttachMixer(World& world, std::shared_ptr<AudioMixer> mixer) {
  // The hook holds a weak pointer, so it does not keep the mixer alive by itself.
  std::weak_ptr<AudioMixer> weak = mixer;
  world.AddFrameHook([weak](double dt) {
    if (auto m = weak.lock()) m->Update(dt);
  });
  world.services().Set<AudioMixer>(std::move(mixer));
}

}  // namespace engine
