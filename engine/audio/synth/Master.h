#pragma once
// The last steps of every sound: level, soft limiting and conversion to a clip.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Buffer.h"

namespace engine::synth {

float Peak(const Stereo& sound);
double Rms(const Stereo& sound);
void Gain(Stereo& sound, float gain);
// Scales so that the loudest sample is at `peak`; silence is left alone.
void NormalizePeak(Stereo& sound, float peak);
// Scales to an RMS level, then bends any sample above `knee` smoothly towards
// `ceiling`, which no sample exceeds.
void NormalizeRms(Stereo& sound, double rms, float knee, float ceiling);
void SoftLimit(Stereo& sound, float knee, float ceiling);

// A loop may start anywhere on its circle: this moves its start to the
// quietest frame within `reach` seconds either side, so the first play begins
// without a step while every later pass still joins seamlessly.
void StartAtQuietestFrame(Stereo& loop, double reach);

// Rounds to 16-bit stereo PCM.
AudioClip ToClip(const Stereo& sound, std::string name);

}  // namespace engine::synth
