/*
 * Synthesises single notes and drum strokes as mono buffers. PlayNote hands each pitched note to
 * its instrument, which builds a list of partials, lets Strike sound them and scales the result by
 * velocity; the two string instruments also mix in a burst of noise. Drum combines noise and a
 * sine tone instead. No state is kept here between calls, but RingTime repeats the decay figures
 * used by the instruments, so the two must be changed together.
 */
#include "sounds/Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Modal.h"
#include "engine/audio/synth/Oscillator.h"

namespace vajeh::sounds {

namespace synth = engine::synth;

namespace {
// Decay time of the fundamental: low strings ring longer than high ones.
double FundamentalT60(double seconds, double hz) { return std::clamp(seconds * std::pow(262.0 / hz, 0.35), 0.3, 5.0); }

// A string struck or plucked at `position` (fraction of its length) excites the
// partials that have no node there.
std::vector<synth::Partial> StringPartials(int count, double position, double rolloff, double t60, double upperDamping,
                                           double stretch) {
  std::vector<synth::Partial> partials;
  for (int n = 1; n <= count; ++n) {
    const double k = n;
    // The sine turns negative past a node, and fabs keeps the gain positive: at position 1/7.5 the
    // 7th and 8th partials give 0.208 and -0.208. A larger rolloff weakens the high partials more.
    const double shape = std::fabs(std::sin(std::numbers::pi * k * position)) / std::pow(k, rolloff);
    // Stretch makes partials slightly sharp, as in a stiff string: with 0.00015 the 10th sits at
    // about 10.07 times the fundamental. With a damping of 0.35 it also decays 4.15 times as fast.
    partials.push_back({k * std::sqrt(1 + stretch * k * k), shape, t60 / (1 + upperDamping * (k - 1))});
  }
  return partials;
}

// A short band of noise: the hammer or plectrum meeting the string.
synth::Mono Transient(double centreHz, double seconds, float level, uint32_t seed) {
  synth::Mono noise = synth::Oscillate(synth::Wave::Noise, {}, seconds, kRate, seed);
  synth::Biquad::BandPass(centreHz, 1.2, kRate).Run(noise);
  // The later envelope times follow the burst's length, so a 6 ms burst gets 1.5 ms and 3 ms; only
  // the first is fixed.
  synth::ApplyEnvelope(noise, {0.0005, seconds / 4, 0, seconds / 2}, seconds / 2, kRate);
  for (float& s : noise) s *= level;
  return noise;
}

// Stops at the shorter buffer, so a burst longer than its note is cut and the note keeps its
// length.
void AddAt(synth::Mono& into, const synth::Mono& sound) {
  for (size_t i = 0; i < std::min(into.size(), sound.size()); ++i) into[i] += sound[i];
}

synth::Mono Santur(double hz, double seconds, float velocity, uint32_t seed) {
  const double v = static_cast<double>(velocity);
  // Velocity lowers the rolloff from 1.25 towards 0.8, which is what brightens loud notes. The
  // base decay of 2.6 s holds at 262 Hz and falls to about 2.04 s an octave higher.
  auto partials = StringPartials(10, 1.0 / 7.5, 1.25 - 0.45 * v, FundamentalT60(2.6, hz), 0.35, 0.00015);
  synth::StrikeOptions o;
  o.attack = 0.0015;
  o.release = 0.08;
  o.strings = 2;
  o.detuneCents = 3.5;
  synth::Mono note = synth::Strike(hz, partials, seconds, kRate, o);
  // The burst is scaled by velocity here and again with the whole note below, so it grows with the
  // square: at half velocity its level is 0.0125, a quarter of 0.05.
  AddAt(note, Transient(3200, 0.006, 0.05f * velocity, seed));
  for (float& s : note) s *= velocity;
  return note;
}

synth::Mono Tar(double hz, double seconds, float velocity, uint32_t seed) {
  const double v = static_cast<double>(velocity);
  auto partials = StringPartials(12, 0.17, 1.05 - 0.3 * v, FundamentalT60(1.5, hz), 0.55, 0.00005);
  const double cutoff = 4500 + 2500 * v;
  for (auto& p : partials) {  // the skin belly sings around 1.2 kHz; the top is soft
    const double f = p.ratio * hz;
    // The hump multiplies a partial at 1200 Hz by 1.9 and one 600 Hz away by about 1.33. The
    // divisor reaches the square root of 2 at the cutoff, which velocity moves from 4500 up to
    // 7000 Hz.
    p.gain *= (1 + 0.9 * std::exp(-std::pow((f - 1200) / 600, 2))) / std::sqrt(1 + std::pow(f / cutoff, 4));
  }
  synth::StrikeOptions o;
  o.attack = 0.001;
  o.release = 0.06;
  o.strings = 2;
  o.detuneCents = 2.5;
  o.bendCents = 14;
  o.bendTime = 0.018;
  synth::Mono note = synth::Strike(hz, partials, seconds, kRate, o);
  AddAt(note, Transient(2400, 0.004, 0.06f * velocity, seed));
  for (float& s : note) s *= velocity;
  return note;
}

synth::Mono Marimba(double hz, double seconds, float velocity) {
  const double v = static_cast<double>(velocity);
  const double t60 = FundamentalT60(0.9, hz);
  // Velocity scales only the upper partials, which also die sooner than the fundamental, so a soft
  // note is nearly a pure tone.
  const synth::Partial partials[] = {{1, 1, t60}, {3.99, 0.22 * v, t60 * 0.3}, {9.15, 0.05 * v, t60 * 0.1}};
  synth::StrikeOptions o;
  o.attack = 0.003;
  o.release = 0.03;
  synth::Mono note = synth::Strike(hz, partials, seconds, kRate, o);
  for (float& s : note) s *= velocity;
  return note;
}

synth::Mono Glockenspiel(double hz, double seconds, float velocity) {
  const double v = static_cast<double>(velocity);
  // These decay times do not depend on pitch, which is why RingTime can return a constant for this
  // instrument.
  const synth::Partial partials[] = {
      {1, 1, 1.3}, {2.756, 0.3 * v, 0.5}, {5.404, 0.1 * v, 0.25}, {8.933, 0.04 * v, 0.12}};
  synth::StrikeOptions o;
  o.attack = 0.0012;
  o.release = 0.03;
  synth::Mono note = synth::Strike(hz, partials, seconds, kRate, o);
  for (float& s : note) s *= velocity;
  return note;
}
}  // namespace

synth::Mono PlayNote(Instrument instrument, double hz, double seconds, float velocity, uint32_t seed) {
  switch (instrument) {
    case Instrument::Santur: return Santur(hz, seconds, velocity, seed);
    case Instrument::Tar: return Tar(hz, seconds, velocity, seed);
    case Instrument::Marimba: return Marimba(hz, seconds, velocity);
    case Instrument::Glockenspiel: return Glockenspiel(hz, seconds, velocity);
  }
  // Reached only by a value outside the enum; the result is an empty buffer.
  return {};
}

synth::Mono Drum(bool centre, float velocity, uint32_t seed) {
  if (centre) {
    synth::Mono body = synth::Oscillate(synth::Wave::Sine, {150, 85, 0.06}, 0.35, kRate);
    synth::ApplyEnvelope(body, {0.002, 0.09, 0, 0.2}, 0.15, kRate);
    synth::Mono thud = synth::Oscillate(synth::Wave::Noise, {}, 0.35, kRate, seed);
    synth::Biquad::LowPass(500, 0.7, kRate).Run(thud);
    synth::ApplyEnvelope(thud, {0.001, 0.03, 0, 0.05}, 0.04, kRate);
    // Both buffers are made 0.35 s long at the same rate, so one index serves both; a shorter thud
    // would be read past its end.
    for (size_t i = 0; i < body.size(); ++i) body[i] = (body[i] + 0.5f * thud[i]) * velocity;
    return body;
  }
  synth::Mono edge = Transient(2800, 0.09, 1.0f, seed);
  synth::Mono ring = synth::Oscillate(synth::Wave::Sine, synth::Glide::Steady(690), 0.09, kRate);
  synth::ApplyEnvelope(ring, {0.001, 0.025, 0, 0.04}, 0.05, kRate);
  for (size_t i = 0; i < edge.size(); ++i) edge[i] = (edge[i] + 0.25f * ring[i]) * velocity;
  return edge;
}

// Music.cpp uses this as a note's natural ring. Santur and Tar stop at 0.9 of their decay time: a
// santur at 262 Hz gives 2.34 s.
double RingTime(Instrument instrument, double hz) {
  switch (instrument) {
    case Instrument::Santur: return FundamentalT60(2.6, hz) * 0.9;
    case Instrument::Tar: return FundamentalT60(1.5, hz) * 0.9;
    case Instrument::Marimba: return FundamentalT60(0.9, hz);
    case Instrument::Glockenspiel: return 1.2;
  }
  return 1;
}

}  // namespace vajeh::sounds
