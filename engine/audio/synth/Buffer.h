#pragma once
// Signals of the synthesiser: mono float voices mixed into a stereo buffer.

#include <cstddef>
#include <vector>

namespace engine::synth {

using Mono = std::vector<float>;

struct Stereo {
  int rate = 44100;
  std::vector<float> left;
  std::vector<float> right;

  Stereo() = default;
  Stereo(int sampleRate, size_t frames) : rate(sampleRate), left(frames), right(frames) {}
  size_t frames() const { return left.size(); }
};

// Whole frames nearest to `seconds`.
size_t FramesFor(double seconds, int rate);

// Adds `sound` from frame `start` with a gain and a constant-power pan (-1 left,
// 1 right). With `wrap` whatever runs past the end goes on at the start, which is
// how loops stay seamless; otherwise it is cut off.
void Mix(Stereo& out, const Mono& sound, size_t start, float gain, float pan, bool wrap);

}  // namespace engine::synth
