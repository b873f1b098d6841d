/*
 * Measures the samples a clip holds in memory: peak and RMS over all of them, brightness from
 * windowed FFTs, and the jump where a loop's end meets its start. Sample scales values to -1..1,
 * and FrameLevel and Step build on it, each reporting the channel with the largest value. Setting
 * seamStep against edgeStep shows whether the loop's joint stands out from the movement around it.
 * A clip without frames returns early with its measurements at zero.
 */
#include "engine/audio/ClipAnalysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <vector>

namespace engine {

namespace {
// Must stay a power of two for Fft. At 44100 Hz one bin spans about 21.5 Hz.
constexpr size_t kWindow = 2048;
constexpr size_t kSeamNeighbourhood = 64;  // frames on each side of the seam

double Sample(const AudioClip& clip, size_t frame, int channel) {
  return clip.samples[frame * static_cast<size_t>(clip.channels) + static_cast<size_t>(channel)] / 32768.0;
}

double FrameLevel(const AudioClip& clip, size_t frame) {
  double level = 0;
  for (int c = 0; c < clip.channels; ++c) level = std::max(level, std::fabs(Sample(clip, frame, c)));
  return level;
}

double Step(const AudioClip& clip, size_t from, size_t to) {
  double step = 0;
  for (int c = 0; c < clip.channels; ++c) step = std::max(step, std::fabs(Sample(clip, to, c) - Sample(clip, from, c)));
  return step;
}

void Fft(std::vector<std::complex<double>>& x) {  // in place, size a power of two
  const size_t n = x.size();
  // Puts the elements in bit-reversed order, which the merging passes below need. For n = 8, index
  // 1 swaps with 4; i < j keeps the pair from being swapped back when i reaches 4.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(x[i], x[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (size_t k = 0; k < len / 2; ++k, wk *= w) {
        const auto a = x[i + k], b = x[i + k + len / 2] * wk;
        x[i + k] = a + b;
        x[i + k + len / 2] = a - b;
      }
    }
  }
}

double Centroid(const AudioClip& clip) {
  const size_t frames = clip.frames();
  double weighted = 0, total = 0;
  std::vector<std::complex<double>> bins(kWindow);
  // Windows overlap by half, since the Hann curve fades each one out at its edges. Frames past the
  // end count as zero, so a clip shorter than a window is still measured.
  for (size_t start = 0; start < frames; start += kWindow / 2) {
    for (size_t i = 0; i < kWindow; ++i) {
      double mono = 0;
      if (start + i < frames) {
        for (int c = 0; c < clip.channels; ++c) mono += Sample(clip, start + i, c);
      }
      const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kWindow);
      bins[i] = mono * hann;
    }
    Fft(bins);
    // Bin 0 is the constant offset and has no pitch; the upper half mirrors the lower for real
    // input.
    for (size_t k = 1; k < kWindow / 2; ++k) {
      const double magnitude = std::abs(bins[k]);
      weighted += magnitude * static_cast<double>(k) * clip.sampleRate / kWindow;
      total += magnitude;
    }
  }
  return total > 0 ? weighted / total : 0;
}
}  // namespace

ClipStats Analyse(const AudioClip& clip) {
  ClipStats stats;
  const size_t frames = clip.frames();
  stats.length = clip.length();
  if (frames == 0) return stats;
  double sum = 0;
  for (int16_t s : clip.samples) {
    const double x = s / 32768.0;
    stats.peak = std::max(stats.peak, std::fabs(x));
    sum += x * x;
  }
  stats.rms = std::sqrt(sum / static_cast<double>(clip.samples.size()));
  stats.centroidHz = Centroid(clip);
  stats.firstLevel = FrameLevel(clip, 0);
  stats.lastLevel = FrameLevel(clip, frames - 1);
  stats.seamStep = Step(clip, frames - 1, 0);
  // Capped at half the clip so that the two sides do not overlap: with 10 frames, reach is 5, and
  // the steps run from 0 to 4 and from 5 to 9. With three frames or fewer, edgeStep stays 0.
  const size_t reach = std::min(kSeamNeighbourhood, frames / 2);
  for (size_t i = 1; i < reach; ++i) {
    stats.edgeStep = std::max({stats.edgeStep, Step(clip, i - 1, i), Step(clip, frames - 1 - i, frames - i)});
  }
  return stats;
}

double Decibels(double level) { return level > 0 ? 20 * std::log10(level) : -std::numeric_limits<double>::infinity(); }

}  // namespace engine
