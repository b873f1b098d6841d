#pragma once
// Silent clips for tests that read back which sounds are playing.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "framework/ui/SoundManager.h"

namespace vajeh::testing {

inline engine::ClipPtr SilentClip(double seconds) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->sampleRate = 1000;
  clip->channels = 1;
  clip->samples.assign(static_cast<size_t>(seconds * clip->sampleRate), 0);
  return clip;
}

// Every name finds a silent clip of the same length.
class SilentClips final : public ClipLibrary {
 public:
  explicit SilentClips(double seconds) : seconds_(seconds) {}
  engine::ClipPtr Find(const std::string&) const override { return SilentClip(seconds_); }

 private:
  double seconds_;
};

}  // namespace vajeh::testing
