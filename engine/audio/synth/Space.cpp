/*
 * Adds reverb and echo to a stereo signal in place, using delay lines that remember past samples.
 * Both effects read the dry frame, advance their state by one step and then add the wet result to
 * that frame. For loops they first run over the end of the signal and discard the output, so that
 * the delay lines are already filled when frame 0 is processed. That pass must come first, while
 * the end is still dry.
 */
#include "engine/audio/synth/Space.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::synth {

namespace {
// A loop's room state is warmed up on this much of the loop's own end.
constexpr double kPreRollSeconds = 3;

class Delay {
 public:
  explicit Delay(size_t length) : line_(std::max<size_t>(length, 1)) {}
  float Read() const { return line_[at_]; }
  void Write(float x) {
    // Overwrites the oldest sample, the one Read returns, so a caller must read before it writes.
    // The value comes back after exactly as many writes as the line is long.
    line_[at_] = x;
    at_ = at_ + 1 == line_.size() ? 0 : at_ + 1;
  }

 private:
  std::vector<float> line_;
  size_t at_ = 0;
};

class Comb {  // feedback comb with a damped loop, as in the classic Schroeder room
 public:
  Comb(size_t length, float feedback, float damping) : delay_(length), feedback_(feedback), damping_(damping) {}
  float Process(float x) {
    const float y = delay_.Read();
    // A one-pole low-pass inside the loop: each trip round loses more treble, so the tail darkens
    // as it fades.
    filtered_ = y * (1 - damping_) + filtered_ * damping_;
    delay_.Write(x + filtered_ * feedback_);
    return y;
  }

 private:
  Delay delay_;
  float feedback_, damping_;
  float filtered_ = 0;
};

class Allpass {
 public:
  explicit Allpass(size_t length) : delay_(length) {}
  float Process(float x) {
    const float buffered = delay_.Read();
    // Stores the input plus half of the delayed sample, so echoes inside the stage halve on each
    // trip.
    delay_.Write(x + buffered * 0.5f);
    return buffered - x;
  }

 private:
  Delay delay_;
};

class Room {
 public:
  Room(const ReverbSettings& s, int rate, size_t spread) {
    // The delay lengths below are in frames at 44100 Hz, so they are scaled to last equally long
    // at other rates: 1116 becomes 558 at 22050 Hz.
    const double scale = rate / 44100.0;
    // Ranges from 0.7 to 0.98. Staying below 1 is what makes the tail die away.
    const float feedback = 0.7f + 0.28f * std::clamp(s.roomSize, 0.0f, 1.0f);
    const float damping = 0.4f * std::clamp(s.damping, 0.0f, 1.0f);
    for (size_t length : {1116u, 1277u, 1422u, 1557u}) {
      combs_.emplace_back(static_cast<size_t>(static_cast<double>(length + spread) * scale), feedback, damping);
    }
    for (size_t length : {556u, 341u}) {
      allpasses_.emplace_back(static_cast<size_t>(static_cast<double>(length + spread) * scale));
    }
  }
  float Process(float x) {
    float sum = 0;
    for (Comb& c : combs_) sum += c.Process(x * kInputGain);
    for (Allpass& a : allpasses_) sum = a.Process(sum);
    return sum;
  }

 private:
  static constexpr float kInputGain = 0.03f;
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
};

size_t PreRollStart(const Stereo& sound, bool circular) {
  // Starting at the end makes the callers' warm-up loops run zero times.
  if (!circular) return sound.frames();
  return sound.frames() - std::min(sound.frames(), FramesFor(kPreRollSeconds, sound.rate));
}
}  // namespace

void Reverb(Stereo& sound, const ReverbSettings& s, bool circular) {
  // The right room's delays are 23 frames longer before scaling, so the same mono input gives two
  // different tails.
  Room left(s, sound.rate, 0), right(s, sound.rate, 23);
  // At width 1 each side hears just its own room (wet1 = wet, wet2 = 0); at width 0 both sides get
  // half of each room and are equal.
  const float wet1 = s.wet * (s.width / 2 + 0.5f);
  const float wet2 = s.wet * ((1 - s.width) / 2);
  for (size_t i = PreRollStart(sound, circular); i < sound.frames(); ++i) {
    const float in = sound.left[i] + sound.right[i];
    left.Process(in);
    right.Process(in);
  }
  for (size_t i = 0; i < sound.frames(); ++i) {
    const float in = sound.left[i] + sound.right[i];
    const float l = left.Process(in), r = right.Process(in);
    sound.left[i] += wet1 * l + wet2 * r;
    sound.right[i] += wet1 * r + wet2 * l;
  }
}

void Echo(Stereo& sound, const EchoSettings& s, bool circular) {
  const size_t length = std::max<size_t>(FramesFor(s.delay, sound.rate), 1);
  std::array<Delay, 2> lines{Delay(length), Delay(length)};
  std::array<float, 2> tone{0, 0};
  auto step = [&](size_t i) {  // ping-pong: each side feeds the other
    const float inL = sound.left[i], inR = sound.right[i];
    const float outL = lines[0].Read(), outR = lines[1].Read();
    tone[0] = outL * (1 - s.tone) + tone[0] * s.tone;
    tone[1] = outR * (1 - s.tone) + tone[1] * s.tone;
    // Input enters the left line alone and reaches the right one through the feedback. With a
    // delay of 0.2 s the first repeat is heard left at 0.2 s, the next right at 0.4 s, the third
    // left at 0.6 s.
    lines[0].Write((inL + inR) * 0.5f + tone[1] * s.feedback);
    lines[1].Write(tone[0] * s.feedback);
    return std::array<float, 2>{outL, outR};
  };
  for (size_t i = PreRollStart(sound, circular); i < sound.frames(); ++i) step(i);
  for (size_t i = 0; i < sound.frames(); ++i) {
    const auto [l, r] = step(i);
    sound.left[i] += s.wet * l;
    sound.right[i] += s.wet * r;
  }
}

}  // namespace engine::synth
