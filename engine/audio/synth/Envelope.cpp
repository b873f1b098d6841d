/*
 * Scales samples in place with raised-cosine and exponential curves. A note's level is a pure
 * function of time and hold length, so no state passes between samples. The fades share one
 * helper, which works inwards from either end of a buffer.
 */
#include "engine/audio/synth/Envelope.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {
// 0 at x = 0 rising to 1 at x = 1, with zero slope at both ends.
double RaisedCosine(double x) { return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0)); }

double HeldLevel(const Adsr& e, double t) {
  if (t < e.attack) return RaisedCosine(t / e.attack);
  if (e.decay <= 0) return e.sustain;
  return e.sustain + (1 - e.sustain) * std::exp(-(t - e.attack) / e.decay);
}

void FadeEnds(float* begin, size_t count, size_t fade, bool fadeIn) {
  fade = std::min(fade, count);
  for (size_t i = 0; i < fade; ++i) {
    // The outermost sample gets gain 0 and the innermost just under 1: a fade of 4 frames gives
    // about 0, 0.15, 0.5 and 0.85.
    const auto gain = static_cast<float>(RaisedCosine(static_cast<double>(i) / static_cast<double>(fade)));
    begin[fadeIn ? i : count - 1 - i] *= gain;
  }
}
}  // namespace

double Adsr::Level(double t, double hold) const {
  if (t < 0) return 0;
  if (t < hold) return HeldLevel(*this, t);
  if (release <= 0 || t >= hold + release) return 0;
  // The release falls from the level reached at `hold`, so a note let go halfway through its
  // attack starts down from 0.5 and does not jump.
  return HeldLevel(*this, hold) * (1 - RaisedCosine((t - hold) / release));
}

void ApplyEnvelope(Mono& sound, const Adsr& envelope, double hold, int rate) {
  for (size_t i = 0; i < sound.size(); ++i) {
    sound[i] *= static_cast<float>(envelope.Level(static_cast<double>(i) / rate, hold));
  }
}

void FadeIn(Mono& sound, double seconds, int rate) {
  FadeEnds(sound.data(), sound.size(), FramesFor(seconds, rate), true);
}

void FadeOut(Mono& sound, double seconds, int rate) {
  FadeEnds(sound.data(), sound.size(), FramesFor(seconds, rate), false);
}

void FadeOut(Stereo& sound, double seconds) {
  const size_t fade = FramesFor(seconds, sound.rate);
  FadeEnds(sound.left.data(), sound.frames(), fade, false);
  FadeEnds(sound.right.data(), sound.frames(), fade, false);
}

}  // namespace engine::synth
