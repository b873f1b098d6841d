#pragma once
// A sound: interleaved 16-bit PCM in memory with its sample rate and channel
// count, or a compressed file that the output reads and decodes itself.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  int channels = 2;
  std::vector<int16_t> samples;  // frames × channels, interleaved
  // An Ogg Vorbis file that stays on disk until the clip is preloaded or first
  // played, so that no sound is read or decoded while the game starts; `samples`
  // then stays empty and the output decodes the file itself.
  std::filesystem::path encodedFile;

  bool encoded() const { return !encodedFile.empty(); }
  // Whether playing it can make a sound at all (an encoded file counts until it fails to decode).
  bool hasSound() const { return encoded() || frames() > 0; }

  size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
  double length() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

// Clips are shared: a playing source keeps its clip alive.
using ClipPtr = std::shared_ptr<const AudioClip>;

// The clip as a RIFF/WAVE file (16-bit PCM), for listening and tooling.
std::string EncodeWav(const AudioClip& clip);

}  // namespace engine
