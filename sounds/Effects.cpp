// The effects. All are tuned to the notes C, D and G (with the odd E or A), which
// belong to both themes' modes, so they sit with either theme's music.

#include <array>
#include <functional>

#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Master.h"
#include "engine/audio/synth/Modal.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Space.h"
#include "engine/core/Log.h"
#include "sounds/Sounds.h"

namespace vajeh::sounds {

namespace synth = engine::synth;
using synth::Stereo;

namespace {
constexpr double kKeyTonic = 261.63;  // C4

// Degrees of C Mahur: 0 = C4, 4 = G4, 7 = C5, 8 = D5, 11 = G5, 14 = C6 ...
double Key(int degree) { return Pitch(kKeyTonic, Mode::Mahur(), degree); }

struct Hit {
  Instrument instrument;
  int degree;
  double at;  // seconds
  float velocity;
  float pan;
};

// The note rings for whatever is left of the buffer: a hit at 0.15 s in a 0.55 s sound gets 0.4 s.
// The min keeps a hit past the end at a ring of zero, where the unsigned subtraction would
// otherwise wrap round.
void Play(Stereo& out, const Hit& hit, uint32_t seed) {
  const size_t start = synth::FramesFor(hit.at, kRate);
  const double ring = static_cast<double>(out.frames() - std::min(start, out.frames())) / kRate;
  Mix(out, PlayNote(hit.instrument, Key(hit.degree), ring, hit.velocity, seed), start, 1, hit.pan, false);
}

// Seeds count up from 1 in list order, so repeated notes differ in strike noise, while reordering
// the hits changes which seed each one gets.
Stereo Hits(double seconds, std::initializer_list<Hit> hits) {
  Stereo out(kRate, synth::FramesFor(seconds, kRate));
  uint32_t seed = 1;
  for (const Hit& h : hits) Play(out, h, seed++);
  return out;
}

// A light tap that slides into its pitch from below (rising) or above (falling).
Stereo Slide(int degree, double fromCents, double brightness) {
  // Brightness scales only the two upper partials and leaves the fundamental alone: 0.6 gives
  // gains of 0.15 and 0.036.
  const synth::Partial partials[] = {{1, 1, 0.25}, {2.756, 0.25 * brightness, 0.1}, {5.404, 0.06 * brightness, 0.05}};
  synth::StrikeOptions o;
  o.attack = 0.004;
  o.release = 0.04;
  // A hundred cents make a semitone, so -300 starts three semitones under the degree's pitch and
  // 300 three above it.
  o.bendCents = fromCents;
  o.bendTime = 0.02;
  Stereo out(kRate, synth::FramesFor(0.095, kRate));
  Mix(out, synth::Strike(Key(degree), partials, 0.095, kRate, o), 0, 1, 0, false);
  return out;
}

Stereo Click() { return Hits(0.08, {{Instrument::Marimba, 11, 0, 0.6f, 0}}); }

// Climbs G4, C5, D5, G5 at 50 ms steps, each louder and panned further across than the one before.
Stereo WordCorrect() {
  Stereo s = Hits(0.55, {{Instrument::Santur, 4, 0.00, 0.55f, -0.3f},
                         {Instrument::Santur, 7, 0.05, 0.62f, -0.1f},
                         {Instrument::Santur, 8, 0.10, 0.70f, 0.1f},
                         {Instrument::Santur, 11, 0.15, 0.80f, 0.3f}});
  synth::Reverb(s, {0.5f, 0.5f, 0.18f, 1}, false);
  return s;
}

// Strikes D5 twice, softer the second time, so the tune goes nowhere.
Stereo WordAlreadyFound() {
  return Hits(0.3, {{Instrument::Marimba, 8, 0, 0.55f, -0.1f}, {Instrument::Marimba, 8, 0.09, 0.4f, 0.1f}});
}

Stereo WordExtra() {
  Stereo s =
      Hits(0.5, {{Instrument::Glockenspiel, 14, 0, 0.5f, -0.2f}, {Instrument::Glockenspiel, 18, 0.07, 0.65f, 0.2f}});
  // The echo is applied to the finished mix, so both bells are repeated with their panning.
  synth::Echo(s, {0.11, 0.3f, 0.35f, 0.4f}, false);
  return s;
}

// Two soft low notes stepping down: a shrug rather than a buzzer.
Stereo WordInvalid() {
  Stereo s = Hits(0.38, {{Instrument::Marimba, 1, 0, 0.5f, 0}, {Instrument::Marimba, 0, 0.11, 0.45f, 0}});
  // A filter carries state from sample to sample, so each channel gets a fresh one; sharing it
  // would leak the end of the left channel into the start of the right.
  synth::Biquad::LowPass(1800, 0.6, kRate).Run(s.left);
  synth::Biquad::LowPass(1800, 0.6, kRate).Run(s.right);
  return s;
}

// A breath of filtered noise under a quick rising run of bells.
Stereo HintUsed() {
  Stereo s = Hits(0.55, {{Instrument::Glockenspiel, 14, 0.05, 0.35f, -0.3f},
                         {Instrument::Glockenspiel, 15, 0.10, 0.42f, -0.1f},
                         {Instrument::Glockenspiel, 18, 0.15, 0.5f, 0.1f},
                         {Instrument::Glockenspiel, 21, 0.20, 0.6f, 0.3f}});
  synth::Mono breath = synth::Oscillate(synth::Wave::Noise, {}, 0.4, kRate, 7);
  synth::Biquad::BandPass(3000, 0.8, kRate).Run(breath);
  synth::ApplyEnvelope(breath, {0.15, 0.1, 0.3, 0.2}, 0.2, kRate);
  // The noise lasts 0.4 s and so ends inside the 0.55 s buffer. It is mixed in before the echo,
  // which therefore repeats it along with the bells.
  Mix(s, breath, 0, 0.12f, 0, false);
  synth::Echo(s, {0.09, 0.25f, 0.25f, 0.4f}, false);
  return s;
}

// Eight bells 55 ms apart on alternating sides, fading from velocity 0.7 to 0.385. The last starts
// at 0.385 s and has 0.195 s left to ring, so more coins need a longer buffer.
Stereo CoinsAwarded() {
  constexpr std::array<int, 8> kDegrees{18, 22, 21, 18, 22, 25, 21, 22};
  Stereo out(kRate, synth::FramesFor(0.58, kRate));
  for (size_t i = 0; i < kDegrees.size(); ++i) {
    const auto step = static_cast<float>(i);
    Play(out,
         {Instrument::Glockenspiel, kDegrees[i], 0.055 * static_cast<double>(i), 0.7f - 0.045f * step,
          i % 2 ? 0.4f : -0.4f},
         static_cast<uint32_t>(i + 1));
  }
  return out;
}

Stereo Coin() {
  return Hits(0.25, {{Instrument::Glockenspiel, 15, 0, 0.5f, 0}, {Instrument::Glockenspiel, 18, 0.055, 0.7f, 0}});
}

// A four-note run leads into a chord: the last four hits share the time 0.20, sounding C5, G5 and
// C6 on the santur with a quiet C7 bell on top.
Stereo Victory() {
  Stereo s = Hits(0.6, {{Instrument::Santur, 4, 0.00, 0.5f, -0.3f},
                        {Instrument::Santur, 7, 0.04, 0.55f, -0.15f},
                        {Instrument::Santur, 8, 0.08, 0.6f, 0},
                        {Instrument::Santur, 11, 0.12, 0.65f, 0.15f},
                        {Instrument::Santur, 7, 0.20, 0.75f, -0.2f},
                        {Instrument::Santur, 11, 0.20, 0.7f, 0.2f},
                        {Instrument::Santur, 14, 0.20, 0.7f, 0},
                        {Instrument::Glockenspiel, 21, 0.20, 0.3f, 0.3f}});
  synth::Reverb(s, {0.6f, 0.5f, 0.22f, 1}, false);
  return s;
}

// The recipe sets only the balance within a sound; its final loudness comes from `peak`, applied
// by MakeEffect.
struct EffectDesign {
  std::string_view id;
  std::function<Stereo()> make;
  float peak;      // of full scale
  double fadeOut;  // seconds
};

// Built on the first call and kept for the life of the program. The row order is also the order of
// EffectIds, whose views stay valid because the ids are string literals.
const std::vector<EffectDesign>& Designs() {
  static const std::vector<EffectDesign> designs = {
      {"btn-click", Click, 0.28f, 0.03},
      {"tile-selected", [] { return Slide(15, -300, 1.0); }, 0.22f, 0.03},
      {"tile-deselected", [] { return Slide(14, 300, 0.6); }, 0.2f, 0.03},
      {"word_correct", WordCorrect, 0.5f, 0.12},
      {"word_already_found", WordAlreadyFound, 0.33f, 0.08},
      {"word_extra", WordExtra, 0.42f, 0.15},
      {"word_invalid", WordInvalid, 0.33f, 0.12},
      {"hint_used", HintUsed, 0.4f, 0.15},
      {"coins-awarded", CoinsAwarded, 0.4f, 0.15},
      {"coin", Coin, 0.33f, 0.1},
      {"victory", Victory, 0.5f, 0.2},
  };
  return designs;
}
}  // namespace

const std::vector<std::string_view>& EffectIds() {
  static const std::vector<std::string_view> ids = [] {
    std::vector<std::string_view> out;
    for (const auto& d : Designs()) out.push_back(d.id);
    return out;
  }();
  return ids;
}

// Renders the sound afresh on each call, so a caller that needs it often should keep the clip. An
// unknown id is logged and gives nullptr.
engine::ClipPtr MakeEffect(std::string_view id) {
  for (const auto& design : Designs()) {
    if (design.id != id) continue;
    Stereo sound = design.make();
    // The fade comes first so that the peak is measured on what remains; the other way round, a
    // peak inside the fade would leave the clip below its target.
    synth::FadeOut(sound, design.fadeOut);
    synth::NormalizePeak(sound, design.peak);
    return std::make_shared<engine::AudioClip>(synth::ToClip(sound, std::string(id)));
  }
  engine::Log::Error("[Sounds] no effect with the id " + std::string(id));
  return nullptr;
}

}  // namespace vajeh::sounds
