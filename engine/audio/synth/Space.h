#pragma once
// Room and echo. With `circular` the signal is treated as a loop: its own end
// feeds its start, so the tail wraps round the seam instead of being cut.

#include "engine/audio/synth/Buffer.h"

namespace engine::synth {

struct ReverbSettings {
  float roomSize = 0.6f;  // 0..1, longer tails when larger
  float damping = 0.5f;   // 0..1, darker tails when larger
  float wet = 0.2f;       // level of the room added to the dry sound
  float width = 1.0f;     // 0 mono room .. 1 full stereo
};

struct EchoSettings {
  double delay = 0.2;      // seconds between repeats
  float feedback = 0.35f;  // level of each repeat relative to the one before
  float wet = 0.3f;
  float tone = 0.35f;  // 0..1, how much each repeat is darkened
};

void Reverb(Stereo& sound, const ReverbSettings& settings, bool circular);
// Repeats alternate between the sides (ping-pong).
void Echo(Stereo& sound, const EchoSettings& settings, bool circular);

}  // namespace engine::synth
