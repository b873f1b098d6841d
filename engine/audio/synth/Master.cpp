/*
 * Measures stereo signals, scales and limits them in place, and interleaves them into 16-bit
 * clips. The normalisers measure both channels together and apply one gain to both, which keeps
 * the left-right balance. Limiting looks at one sample at a time and keeps no state.
 */
#include "engine/audio/synth/Master.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine::synth {

namespace {
template <class F>
void ForEachSample(Stereo& sound, F&& f) {
  for (float& s : sound.left) s = f(s);
  for (float& s : sound.right) s = f(s);
}

// The curve leaves the knee with slope 1, so there is no kink there. With knee 0.8 and ceiling 1,
// an input of 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95. The sign is put back at the end.
float Limit(float x, float knee, float ceiling) {
  const float magnitude = std::fabs(x);
  if (magnitude <= knee) return x;
  const float room = ceiling - knee;
  return std::copysign(knee + room * std::tanh((magnitude - knee) / room), x);
}
}  // namespace

float Peak(const Stereo& sound) {
  float peak = 0;
  for (float s : sound.left) peak = std::max(peak, std::fabs(s));
  for (float s : sound.right) peak = std::max(peak, std::fabs(s));
  return peak;
}

double Rms(const Stereo& sound) {
  if (sound.frames() == 0) return 0;
  double sum = 0;
  for (float s : sound.left) sum += static_cast<double>(s) * static_cast<double>(s);
  for (float s : sound.right) sum += static_cast<double>(s) * static_cast<double>(s);
  return std::sqrt(sum / (2.0 * static_cast<double>(sound.frames())));
}

void Gain(Stereo& sound, float gain) {
  ForEachSample(sound, [gain](float s) { return s * gain; });
}

void NormalizePeak(Stereo& sound, float peak) {
  const float current = Peak(sound);
  if (current > 0) Gain(sound, peak / current);
}

void NormalizeRms(Stereo& sound, double rms, float knee, float ceiling) {
  const double current = Rms(sound);
  if (current > 0) Gain(sound, static_cast<float>(rms / current));
  // Limiting comes after the gain because the gain may lift peaks over the knee. Bent peaks lose
  // energy, so the final RMS can end up below the one asked for.
  SoftLimit(sound, knee, ceiling);
}

void SoftLimit(Stereo& sound, float knee, float ceiling) {
  ForEachSample(sound, [knee, ceiling](float s) { return Limit(s, knee, ceiling); });
}

void StartAtQuietestFrame(Stereo& loop, double reach) {
  const size_t frames = loop.frames();
  const size_t span = std::min(FramesFor(reach, loop.rate), frames / 2);
  if (span == 0) return;
  size_t best = 0;
  float bestLevel = std::max(std::fabs(loop.left[0]), std::fabs(loop.right[0]));
  for (size_t k = frames - span; k != span; k = (k + 1) % frames) {
    const float level = std::max(std::fabs(loop.left[k]), std::fabs(loop.right[k]));
    // The strict comparison lets the starting frame win ties, so an evenly loud loop is not moved.
    if (level < bestLevel) {
      bestLevel = level;
      best = k;
    }
  }
  const auto shift = static_cast<std::ptrdiff_t>(best);
  // Both channels turn by the same shift, which keeps them aligned in time; frames taken off the
  // front go on at the end.
  std::rotate(loop.left.begin(), loop.left.begin() + shift, loop.left.end());
  std::rotate(loop.right.begin(), loop.right.begin() + shift, loop.right.end());
}

AudioClip ToClip(const Stereo& sound, std::string name) {
  AudioClip clip;
  clip.name = std::move(name);
  clip.sampleRate = sound.rate;
  clip.channels = 2;
  clip.samples.resize(sound.frames() * 2);
  // Clamping comes first so that the scaled value fits in 16 bits. The scale is symmetric: -1
  // becomes -32767, and -32768 is not used.
  auto quantise = [](float s) {
    return static_cast<int16_t>(std::lrint(std::clamp(s, -1.0f, 1.0f) * 32767.0f));  // to nearest
  };
  for (size_t i = 0; i < sound.frames(); ++i) {
    clip.samples[2 * i] = quantise(sound.left[i]);
    clip.samples[2 * i + 1] = quantise(sound.right[i]);
  }
  return clip;
}

}  // namespace engine::synth
