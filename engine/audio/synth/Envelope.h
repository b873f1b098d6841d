#pragma once
// Amplitude envelopes. Every curve starts and ends with zero slope, so notes
// never click in or out.

#include "engine/audio/synth/Buffer.h"

namespace engine::synth {

struct Adsr {
  double attack = 0.005;  // seconds to full level (raised cosine)
  double decay = 0.1;     // time constant of the fall from full level to `sustain`
  double sustain = 1;     // level held while the note is held
  double release = 0.05;  // seconds from the held level to silence (raised cosine)

  // Level at `t` seconds of a note held for `hold` seconds.
  double Level(double t, double hold) const;
  // The note's whole length: hold plus release.
  double Length(double hold) const { return hold + release; }
};

// Multiplies the sound by the envelope of a note held for `hold` seconds;
// samples after the release are silenced.
void ApplyEnvelope(Mono& sound, const Adsr& envelope, double hold, int rate);

// Raised-cosine fades over the first and the last seconds.
void FadeIn(Mono& sound, double seconds, int rate);
void FadeOut(Mono& sound, double seconds, int rate);
void FadeOut(Stereo& sound, double seconds);

}  // namespace engine::synth
