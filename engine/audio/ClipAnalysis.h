#pragma once
// Measurements of a clip for tooling and tests: level, brightness, and how it
// starts, ends and joins its own start when looped.

#include "engine/audio/AudioClip.h"

namespace engine {

struct ClipStats {
  double length = 0;      // seconds
  double peak = 0;        // largest sample, 1 = full scale
  double rms = 0;         // over all channels, 1 = full scale
  double centroidHz = 0;  // spectral centroid of the channels' sum (brightness)
  double firstLevel = 0;  // largest sample of the first frame
  double lastLevel = 0;   // largest sample of the last frame
  double seamStep = 0;    // largest jump from the last frame to the first, when looped
  double edgeStep = 0;    // largest step between neighbouring frames near the seam, seam excluded
};

ClipStats Analyse(const AudioClip& clip);

// 20·log10(level); -inf for silence.
double Decibels(double level);

}  // namespace engine
