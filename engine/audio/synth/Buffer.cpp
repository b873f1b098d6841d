/*
 * Turns seconds into frame counts and adds mono sounds onto a stereo buffer, panned and, for
 * loops, wrapped round its end.
 */
#include "engine/audio/synth/Buffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

size_t FramesFor(double seconds, int rate) {
  return seconds > 0 ? static_cast<size_t>(std::llround(seconds * rate)) : 0;
}

void Mix(Stereo& out, const Mono& sound, size_t start, float gain, float pan, bool wrap) {
  const size_t frames = out.frames();
  if (frames == 0) return;
  const double angle = (static_cast<double>(std::clamp(pan, -1.0f, 1.0f)) + 1.0) * std::numbers::pi / 4;
  const double level = static_cast<double>(gain);
  // Constant-power panning: pan 0 leaves both sides at `gain`, while pan -1 gives the left about
  // 1.414 × gain and the right nothing.
  const auto gainLeft = static_cast<float>(level * std::cos(angle) * std::numbers::sqrt2);
  const auto gainRight = static_cast<float>(level * std::sin(angle) * std::numbers::sqrt2);
  size_t at = wrap ? start % frames : start;
  for (float sample : sound) {
    if (at >= frames) {
      // Without wrap, the rest of the sound is dropped.
      if (!wrap) return;
      at = 0;
    }
    out.left[at] += sample * gainLeft;
    out.right[at] += sample * gainRight;
    ++at;
  }
}

}  // namespace engine::synth
