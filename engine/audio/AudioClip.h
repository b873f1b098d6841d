#pragma once
// A sound in memory: interleaved 16-bit PCM with its sample rate and channel count.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 2;
  std::vector<int16_t> samples;  // frames × channels, interleaved

  size_t frames() const {
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  }
  double length() const {
    return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0;
  }
};

// Clips are shared: a playing source keeps its clip alive.
using ClipPtr = std::shared_ptr<const AudioClip>;

// The clip as a RIFF/WAVE file (16-bit PCM), for listening and tooling.
std::string EncodeWav(const AudioClip& clip);

}  // namespace engine
