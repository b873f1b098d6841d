// The music loops. A score is written in degrees of the mode, so the same
// phrases turn into Mahur on a santur or Shur on a tar by the theme's row.
// Loops are rendered round a circle: notes and room tails that run past the
// end go on at the start, and held tones complete whole cycles per loop, so
// the seam cannot be heard.

#include <cmath>
#include <future>
#include <initializer_list>
#include <string>

#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Master.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Space.h"
#include "engine/core/Log.h"
#include "sounds/Sounds.h"

namespace vajeh::sounds {

namespace synth = engine::synth;
using synth::Stereo;

namespace {
constexpr int kRest = 99;
constexpr double kRizRate = 14;        // strikes per second of a tremolo
constexpr double kStartReach = 0.012;  // seconds a loop's start may move off the downbeat

struct Step {
  int degree;
  double beats;
  bool riz = false;  // the tremolo that sustains a long santur or tar note
};

// How one part of the texture plays its notes.
struct Part {
  float velocity;
  float pan;
  double ring = 0;  // longest ring of a note in seconds; 0 lets the strings ring out
};

struct Note {
  double beat;
  int degree;
  double beats;
  Part part;
  bool riz;
};

struct Score {
  const char* name;
  double lengthBeats;
  double tempoFactor;  // beats per minute = theme tempo × this
  std::vector<Note> notes;
  std::vector<double> centreStrokes, edgeStrokes;  // frame drum, in beats
  float drone;                                     // share of the theme's drone
  double rms;                                      // loudness of the finished loop, 1 = full scale
};

// Lays the steps one after another from `start`.
void Line(Score& score, double start, const Part& part, std::initializer_list<Step> steps) {
  for (const Step& s : steps) {
    if (s.degree != kRest) score.notes.push_back({start, s.degree, s.beats, part, s.riz});
    start += s.beats;
  }
}

// The scores below are laid out a bar to a line.
// clang-format off

// 6/8 in eighths, eight bars: a phrase that climbs from the tonic to the octave
// and settles back, over a low tonic and fifth.
Score MenuScore() {
  Score s{"menu", 48, 2, {}, {}, {}, 1.0f, 0.06};
  const Part melody{0.62f, 0.15f}, bass{0.4f, -0.2f};
  Line(s, 0, melody,
       {{0, 2}, {2, 1}, {4, 3, true},                // bar 1
        {5, 1}, {4, 1}, {3, 1}, {2, 3, true},        // 2
        {1, 2}, {2, 1}, {3, 2}, {2, 1},              // 3
        {1, 3, true}, {-1, 3},                       // 4
        {0, 2}, {2, 1}, {4, 2}, {5, 1},              // 5
        {7, 3, true}, {5, 1}, {4, 2},                // 6
        {3, 1}, {2, 1}, {1, 1}, {2, 2}, {1, 1},      // 7
        {0, 5, true}, {kRest, 1}});                  // 8
  for (int bar = 0; bar < 8; ++bar) {
    const double at = bar * 6.0;
    if (bar == 3) {
      Line(s, at, bass, {{-3, 6}});
    } else if (bar == 7) {
      Line(s, at, bass, {{-7, 6}});
    } else {
      Line(s, at, bass, {{-7, 3}, {-3, 3}});
    }
  }
  return s;
}

// 4/4, six bars: a quiet broken-chord figure an octave down with a slow,
// sparse melody above it, for long minutes of play.
Score GameScore() {
  Score s{"game", 24, 1, {}, {}, {}, 1.0f, 0.05};
  using Figure = std::initializer_list<int>;
  const Figure home{0, 4, 7, 4, 2, 4, 7, 4}, fourth{0, 3, 5, 3, 1, 3, 5, 3}, below{-1, 1, 4, 1, 2, 4, 6, 4};
  const Figure bars[] = {home, fourth, home, below, fourth, home};
  for (int bar = 0; bar < 6; ++bar) {
    int i = 0;
    for (int degree : bars[bar]) {
      const Part figure{i == 0 ? 0.38f : (i % 2 ? 0.26f : 0.31f), i % 2 ? -0.25f : -0.05f, 1.4};
      Line(s, bar * 4.0 + 0.5 * i, figure, {{degree - 7, 0.5}});
      ++i;
    }
  }
  Line(s, 0, {0.5f, 0.2f},
       {{kRest, 2}, {4, 2, true},        // bar 1
        {5, 1}, {4, 1}, {3, 2},          // 2
        {2, 3, true}, {1, 1},            // 3
        {2, 1}, {1, 1}, {-1, 2},         // 4
        {3, 2}, {4, 1}, {5, 1},          // 5
        {4, 1}, {2, 1}, {1, 1}, {0, 1}}); // 6
  return s;
}

// A run up to the octave, a tremolo, a turn back down and a held chord over
// frame-drum strokes; then the strings ring out, so it also ends well when
// played once.
Score WinScore() {
  Score s{"win", 16, 1.25, {}, {}, {}, 0.0f, 0.06};
  Line(s, 0, {0.7f, 0.1f},
       {{0, 0.25}, {1, 0.25}, {2, 0.25}, {3, 0.25}, {4, 1},
        {5, 0.5}, {4, 0.5}, {5, 0.5}, {7, 0.5},
        {7, 2, true},
        {8, 0.5}, {7, 0.5}, {5, 0.5}, {4, 0.5},
        {5, 0.5}, {4, 0.5}, {2, 0.5}, {1, 0.5},
        {0, 6}});
  Line(s, 10, {0.5f, -0.15f}, {{4, 6}});
  Line(s, 10, {0.45f, 0.3f}, {{7, 6}});
  Line(s, 0, {0.5f, -0.2f}, {{-7, 2}, {-3, 2}, {-7, 2}, {-5, 2}, {-3, 2}, {-7, 6}});
  s.centreStrokes = {0, 2, 4, 6, 8, 10};
  s.edgeStrokes = {1, 1.5, 3, 3.5, 5, 5.5, 7, 7.5, 9, 9.5};
  return s;
}
// clang-format on

// Small, fixed irregularities of timing and touch so the strings do not sound
// machine-struck; the same for every render.
double Jitter(size_t index, double range) {
  const uint32_t h = static_cast<uint32_t>(index * 2654435761u) >> 16;
  return (static_cast<double>(h & 0xFF) / 255.0 * 2 - 1) * range;
}

class LoopRenderer {
 public:
  LoopRenderer(const MusicTheme& theme, Score score)
      : theme_(theme),
        score_(std::move(score)),
        beat_(60.0 / (theme.tempo * score_.tempoFactor)),
        mix_(kRate, synth::FramesFor(score_.lengthBeats * beat_, kRate)) {}

  engine::ClipPtr Render() {
    for (size_t i = 0; i < score_.notes.size(); ++i) AddNote(score_.notes[i], i);
    AddDrum(score_.centreStrokes, true, 0.5f);
    AddDrum(score_.edgeStrokes, false, 0.3f);
    if (score_.drone > 0 && theme_.drone > 0) AddDrone(theme_.drone * score_.drone);
    synth::Reverb(mix_, {0.65f, 0.5f, theme_.room, 1}, true);
    synth::NormalizeRms(mix_, score_.rms, 0.35f, 0.5f);
    synth::StartAtQuietestFrame(mix_, kStartReach);
    return std::make_shared<engine::AudioClip>(synth::ToClip(mix_, std::string(theme_.name) + "-" + score_.name));
  }

 private:
  size_t FrameAt(double beat) const { return synth::FramesFor(std::max(beat * beat_, 0.0), kRate); }
  double Seconds() const { return static_cast<double>(mix_.frames()) / kRate; }

  void Strike(double beat, double hz, double seconds, float velocity, float pan, uint32_t seed) {
    const float touch = velocity * (0.6f + 0.4f * theme_.brightness);
    Mix(mix_, PlayNote(theme_.lead, hz, seconds, touch, seed), FrameAt(beat), 1, pan, true);
  }

  void AddNote(const Note& n, size_t index) {
    const double hz = Pitch(theme_.tonicHz, theme_.mode, n.degree);
    const double length = n.beats * beat_;
    const double natural = RingTime(theme_.lead, hz);
    const double ring = std::max(n.part.ring > 0 ? std::min(natural, n.part.ring) : natural, length + 0.1);
    const double beat = n.beat + Jitter(index, 0.006) / beat_;
    const auto velocity = static_cast<float>(static_cast<double>(n.part.velocity) * (1 + Jitter(index + 7, 0.04)));
    const auto seed = static_cast<uint32_t>(index + 1);
    if (!n.riz) {
      Strike(beat, hz, ring, velocity, n.part.pan, seed);
      return;
    }
    const auto strikes = std::max(1, static_cast<int>(length * kRizRate));
    const double gap = length / strikes;
    for (int k = 0; k < strikes; ++k) {  // alternate hands, swelling a little; the last one rings on
      const bool last = k == strikes - 1;
      const float swell = 0.55f + 0.25f * static_cast<float>(k) / static_cast<float>(strikes) + (k % 2 ? 0.0f : 0.08f);
      Strike(beat + k * gap / beat_, hz, last ? ring : gap + 0.12, velocity * (last ? 0.9f : swell),
             n.part.pan + (k % 2 ? 0.05f : -0.05f), seed * 31 + static_cast<uint32_t>(k));
    }
  }

  void AddDrum(const std::vector<double>& beats, bool centre, float velocity) {
    uint32_t seed = centre ? 100 : 200;
    for (double b : beats) {
      const float accent = std::fmod(b, 4.0) == 0 ? 1.25f : 1.0f;
      Mix(mix_, Drum(centre, velocity * accent, ++seed), FrameAt(b), 0.8f, centre ? 0.0f : 0.25f, true);
    }
  }

  // Whole cycles per loop, so the tone joins itself at the seam.
  double Snap(double hz) const { return std::max(1.0, std::round(hz * Seconds())) / Seconds(); }

  // The low tonic and fifth, held, breathing twice per loop.
  void AddDrone(float level) {
    const double seconds = Seconds();
    synth::Mono drone(mix_.frames());
    for (int degree : {-7, -3}) {
      for (double cents : {-2.0, 2.0}) {
        const double hz = Snap(Pitch(theme_.tonicHz, theme_.mode, degree) * std::exp2(cents / 1200));
        const synth::Mono tone = synth::Oscillate(synth::Wave::Triangle, synth::Glide::Steady(hz), seconds, kRate);
        for (size_t i = 0; i < drone.size(); ++i) drone[i] += tone[i] * (degree == -7 ? 0.5f : 0.3f);
      }
    }
    const synth::Mono breath = synth::Oscillate(synth::Wave::Sine, synth::Glide::Steady(2 / seconds), seconds, kRate);
    for (size_t i = 0; i < drone.size(); ++i) drone[i] *= 0.75f + 0.25f * breath[i];
    // Warm the filter up on the loop's end so the start continues it.
    auto lowPass = synth::Biquad::LowPass(500 + 400 * static_cast<double>(theme_.brightness), 0.7, kRate);
    for (size_t i = drone.size() / 2; i < drone.size(); ++i) lowPass.Process(drone[i]);
    lowPass.Run(drone);
    Mix(mix_, drone, 0, level, -0.05f, true);
  }

  const MusicTheme& theme_;
  Score score_;
  double beat_;
  Stereo mix_;
};
}  // namespace

const std::vector<MusicTheme>& MusicThemes() {
  static const std::vector<MusicTheme> themes = {
      {"light", Mode::Mahur(), 261.63, 88, Instrument::Santur, 0.8f, 0.22f, 0.10f},
      {"dark", Mode::Shur(), 196.00, 76, Instrument::Tar, 0.5f, 0.3f, 0.16f},
      {"autumn", Mode::Segah(), 207.65, 74, Instrument::Tar, 0.45f, 0.28f, 0.14f},
      {"winter", Mode::Homayun(), 220.00, 80, Instrument::Santur, 0.9f, 0.36f, 0.08f},
      {"rain", Mode::Shur(), 233.08, 84, Instrument::Santur, 0.6f, 0.3f, 0.12f},
      {"sea", Mode::Mahur(), 174.61, 76, Instrument::Marimba, 0.6f, 0.38f, 0.12f},
      {"contrast", Mode::Chahargah(), 261.63, 92, Instrument::Tar, 0.7f, 0.2f, 0.1f},
  };
  return themes;
}

// The three loops share nothing, so they are rendered side by side.
ThemeMusic MakeThemeMusic(const MusicTheme& theme) {
  auto render = [&theme](Score (*score)()) {
    return std::async(std::launch::async, [&theme, score] { return LoopRenderer(theme, score()).Render(); });
  };
  auto menu = render(MenuScore), game = render(GameScore), win = render(WinScore);
  return {menu.get(), game.get(), win.get()};
}

ThemeMusic MakeThemeMusic(int themeIndex) {
  const auto& themes = MusicThemes();
  if (themeIndex < 0 || static_cast<size_t>(themeIndex) >= themes.size()) {
    engine::Log::Error("[Sounds] no music for theme " + std::to_string(themeIndex));
    return {};
  }
  return MakeThemeMusic(themes[static_cast<size_t>(themeIndex)]);
}

}  // namespace vajeh::sounds
