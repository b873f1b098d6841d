#pragma once
// Second-order filters (low-pass, band-pass) for shaping noise and
// softening timbres.

#include "engine/audio/synth/Buffer.h"

namespace engine::synth {

class Biquad {
 public:
  static Biquad LowPass(double cutoff, double q, int rate);
  static Biquad BandPass(double centre, double q, int rate);  // peak gain 1

  float Process(float x);
  void Run(Mono& sound);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_, b1_, b2_, a1_, a2_;
  double z1_ = 0, z2_ = 0;
};

}  // namespace engine::synth
