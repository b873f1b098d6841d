#include "engine/audio/synth/Modal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/audio/synth/Envelope.h"

namespace engine::synth {

namespace {
// Each partial is a decaying phasor z·wⁿ. It is advanced a block at a time:
// within a block every sample is z times a precomputed power of w, so the
// inner loop has no chain from sample to sample and vectorises.
constexpr size_t kBlock = 16;
constexpr double kSilent = 1e-4;           // a partial below this level (-80 dB) is dropped
constexpr double kBendSettled = 4;         // bend time constants until the pitch counts as settled
constexpr size_t kBendEvery = 4 * kBlock;  // frames between retunings while the pitch settles

struct Phasor {
  double hz;
  double decayPerSample;
  std::complex<double> z;
  size_t life;  // frames until silent
  std::array<float, kBlock> powRe{};
  std::array<float, kBlock> powIm{};
  std::complex<double> step;  // w to the power kBlock

  void Tune(double bendFactor, int rate) {
    const std::complex<double> w = std::polar(decayPerSample, 2 * std::numbers::pi * hz * bendFactor / rate);
    std::complex<double> p = 1;
    for (size_t j = 0; j < kBlock; ++j) {
      powRe[j] = static_cast<float>(p.real());
      powIm[j] = static_cast<float>(p.imag());
      p *= w;
    }
    step = p;
  }

  // Adds Im(z·wʲ). Whole blocks take the fixed-length loop, which vectorises.
  void Render(float* __restrict out, size_t count) const {
    const auto zr = static_cast<float>(z.real());
    const auto zi = static_cast<float>(z.imag());
    if (count == kBlock) {
      for (size_t j = 0; j < kBlock; ++j) out[j] += zr * powIm[j] + zi * powRe[j];
    } else {
      for (size_t j = 0; j < count; ++j) out[j] += zr * powIm[j] + zi * powRe[j];
    }
  }
};

double BendFactor(const StrikeOptions& o, double t) {
  return std::exp2(o.bendCents * std::exp(-t / o.bendTime) / 1200);
}

std::vector<Phasor> MakePhasors(double frequency, std::span<const Partial> partials, size_t frames, int rate,
                                const StrikeOptions& o) {
  std::vector<Phasor> phasors;
  const int strings = std::max(o.strings, 1);
  for (const Partial& p : partials) {
    for (int s = 0; s < strings; ++s) {
      const double spread = strings > 1 ? static_cast<double>(s) / (strings - 1) - 0.5 : 0;
      const double hz = frequency * p.ratio * std::exp2(spread * o.detuneCents / 1200);
      if (hz >= 0.45 * rate || p.gain <= 0 || p.t60 <= 0) continue;
      const double decay = std::pow(1e-3, 1.0 / (p.t60 * rate));
      const double gain = p.gain / strings;
      const double lifeFrames = std::log(kSilent / gain) / std::log(decay);
      Phasor ph{hz, decay, gain, std::min(frames, static_cast<size_t>(std::max(lifeFrames, 0.0))), {}, {}, {}};
      ph.Tune(BendFactor(o, 0), rate);
      phasors.push_back(ph);
    }
  }
  return phasors;
}
}  // namespace

Mono Strike(double frequency, std::span<const Partial> partials, double seconds, int rate,
            const StrikeOptions& options) {
  Mono out(FramesFor(seconds, rate));
  std::vector<Phasor> phasors = MakePhasors(frequency, partials, out.size(), rate, options);
  const bool bends = options.bendCents != 0 && options.bendTime > 0;
  const auto bendFrames = static_cast<size_t>(kBendSettled * options.bendTime * rate);
  for (Phasor& ph : phasors) {
    for (size_t at = 0; at < ph.life; at += kBlock) {
      if (bends && at > 0 && at % kBendEvery == 0 && at <= bendFrames + kBendEvery) {
        ph.Tune(at > bendFrames ? 1.0 : BendFactor(options, static_cast<double>(at) / rate), rate);
      }
      ph.Render(out.data() + at, std::min(kBlock, ph.life - at));
      ph.z *= ph.step;
    }
  }
  FadeIn(out, options.attack, rate);
  FadeOut(out, options.release, rate);
  return out;
}

}  // namespace engine::synth
