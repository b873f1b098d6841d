#pragma once
// Small clips for the mixer tests.

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine::testing {

// A clip of `seconds` of a quiet square wave.
inline ClipPtr MakeClip(double seconds, int rate = 44100, int channels = 2) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = "test";
  clip->sampleRate = rate;
  clip->channels = channels;
  const auto frames = static_cast<size_t>(seconds * rate + 0.5);
  clip->samples.resize(frames * static_cast<size_t>(channels));
  for (size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = (i / 64) % 2 ? 800 : -800;
  return clip;
}

}  // namespace engine::testing
