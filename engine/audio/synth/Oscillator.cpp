/*
 * Generates mono waves and noise from a pitch, a length and a seed. Noise and constant sines each
 * take a path of their own; everything else runs through a phase accumulator. The phase is kept in
 * cycles and wrapped below 1, the range in which the triangle's pieces are defined.
 */
#include "engine/audio/synth/Oscillator.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace engine::synth {

namespace {
double Shape(Wave wave, double phase) {  // phase in cycles, 0..1
  switch (wave) {
    case Wave::Sine: return std::sin(2 * std::numbers::pi * phase);
    // Rises from 0 to 1 in the first quarter, falls to -1 by the third and returns to 0: phase 0.5
    // gives 2 - 4 * 0.5 = 0.
    case Wave::Triangle: return phase < 0.25 ? 4 * phase : phase < 0.75 ? 2 - 4 * phase : 4 * phase - 4;
    case Wave::Noise: break;
  }
  return 0;
}

// Long held sines (drones, slow swells) by rotating a unit phasor: no sine per
// sample. It is pulled back onto the unit circle now and then against drift.
Mono SteadySine(double hz, size_t frames, int rate) {
  Mono out(frames);
  const std::complex<double> w = std::polar(1.0, 2 * std::numbers::pi * hz / rate);
  std::complex<double> z = 1;
  for (size_t i = 0; i < frames; ++i) {
    out[i] = static_cast<float>(z.imag());
    z *= w;
    if (i % 1024 == 1023) z /= std::abs(z);
  }
  return out;
}
}  // namespace

double Glide::At(double seconds) const {
  if (time <= 0 || from <= 0 || to <= 0) return to;
  if (seconds <= 0) return from;
  if (seconds >= time) return to;
  // Equal times give equal frequency ratios: a glide from 220 to 880 Hz passes 440 Hz halfway. The
  // ratio needs positive ends, hence the early return above.
  return from * std::pow(to / from, seconds / time);
}

float NoiseSource::Next() {
  // These shifts never turn a non-zero state into zero, where the sequence would stick; the
  // constructor replaces a zero seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(static_cast<double>(state_) / 2147483647.5 - 1.0);
}

Mono Oscillate(Wave wave, const Glide& pitch, double seconds, int rate, uint32_t seed) {
  Mono out(FramesFor(seconds, rate));
  if (wave == Wave::Noise) {
    NoiseSource noise(seed);
    for (float& s : out) s = noise.Next();
    return out;
  }
  if (wave == Wave::Sine && pitch.from == pitch.to) return SteadySine(pitch.to, out.size(), rate);
  const bool steady = pitch.from == pitch.to || pitch.time <= 0;
  const double steadyStep = pitch.to / rate;
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] = static_cast<float>(Shape(wave, phase));
    // Summing steps, not multiplying time by pitch, keeps the wave continuous while the pitch
    // moves.
    phase += steady ? steadyStep : pitch.At(static_cast<double>(i) / rate) / rate;
    if (phase >= 1) phase -= std::floor(phase);
  }
  return out;
}

}  // namespace engine::synth
