/*
 * Builds second-order recursive filters and runs them over mono samples. The factories derive
 * coefficients from a frequency and q, and the constructor divides them by a0 once. Two state
 * values carry over between samples, so one filter serves one continuous signal.
 */
#include "engine/audio/synth/Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {
struct Warp {
  double cosw, alpha;
};
Warp Prewarp(double hz, double q, int rate) {
  // Keeps w strictly between 0 and pi, where its sine is positive; at 44100 Hz the upper limit is
  // 21609 Hz.
  const double w = 2 * std::numbers::pi * std::clamp(hz, 1.0, 0.49 * rate) / rate;
  return {std::cos(w), std::sin(w) / (2 * q)};
}
}  // namespace

Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::LowPass(double cutoff, double q, int rate) {
  const auto [c, a] = Prewarp(cutoff, q, rate);
  return {(1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a};
}

Biquad Biquad::BandPass(double centre, double q, int rate) {
  const auto [c, a] = Prewarp(centre, q, rate);
  return {a, 0, -a, 1 + a, -2 * c, 1 - a};
}

float Biquad::Process(float sample) {  // transposed direct form II
  const double x = static_cast<double>(sample);
  const double y = b0_ * x + z1_;
  // Needs the old z2_, so it must run before the next line replaces it.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

void Biquad::Run(Mono& sound) {
  for (float& s : sound) s = Process(s);
}

}  // namespace engine::synth
