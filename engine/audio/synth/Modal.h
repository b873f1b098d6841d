#pragma once
// Struck and plucked tones as a sum of decaying partials: strings, bars and
// bells differ only in their partials' ratios, levels and decay times.

#include <span>

#include "engine/audio/synth/Buffer.h"

namespace engine::synth {

struct Partial {
  double ratio;  // frequency as a multiple of the note's
  double gain;
  double t60;  // seconds to fall by 60 dB
};

struct StrikeOptions {
  double attack = 0.002;   // raised-cosine onset, seconds
  double release = 0.04;   // raised-cosine damping at the end of the note
  int strings = 1;         // unison strings sounding together
  double detuneCents = 0;  // spread between the outermost unison strings
  double bendCents = 0;    // starts this much sharp and settles (a plucked string's pitch drop)
  double bendTime = 0.03;  // time constant of the settling
};

// A note of `frequency` Hz lasting `seconds` (its release included). Partials
// at or above 45% of the sample rate are left out.
Mono Strike(double frequency, std::span<const Partial> partials, double seconds, int rate,
            const StrikeOptions& options = {});

}  // namespace engine::synth
