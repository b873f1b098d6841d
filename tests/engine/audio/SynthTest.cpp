/*
 * Generates short signals and measures them, with expected values that come from arithmetic on the
 * inputs and not from stored audio. MeasuredHz reads pitch from zero crossings and Rms reads
 * level; the oscillator, strike and filter tests rest on these two. The later tests follow the way
 * from a mix to a finished clip: placing and panning, echo and reverb, limiting, 16-bit rounding,
 * the choice of a loop's first frame, the WAV header and the loop's seam.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/ClipAnalysis.h"
#include "engine/audio/synth/Envelope.h"
#include "engine/audio/synth/Filter.h"
#include "engine/audio/synth/Master.h"
#include "engine/audio/synth/Modal.h"
#include "engine/audio/synth/Oscillator.h"
#include "engine/audio/synth/Space.h"

namespace engine::synth {
namespace {

constexpr int kRate = 44100;

// Mean frequency from the spacing of upward zero crossings in [from, to) seconds.
double MeasuredHz(const Mono& s, double from, double to) {
  std::vector<double> crossings;
  const auto begin = static_cast<size_t>(from * kRate), end = std::min(s.size(), static_cast<size_t>(to * kRate));
  // Starts at 1 at the earliest, because each step also reads the sample before it.
  for (size_t i = std::max<size_t>(begin, 1); i < end; ++i) {
    const double a = static_cast<double>(s[i - 1]), b = static_cast<double>(s[i]);
    // Places the crossing between the two samples by a straight line: a = -1 and b = 3 give -1 /
    // -4 = 0.25 of a sample after i - 1. Whole-sample positions would be too coarse for the tight
    // tolerances below.
    if (a < 0 && b >= 0) crossings.push_back(static_cast<double>(i - 1) + a / (a - b));
  }
  if (crossings.size() < 2) return 0;
  // n crossings span n - 1 periods: 11 crossings over 1000 samples give 44100 × 10 / 1000 = 441
  // Hz.
  return kRate * static_cast<double>(crossings.size() - 1) / (crossings.back() - crossings.front());
}

double Rms(const Mono& s) {
  double sum = 0;
  for (float x : s) sum += static_cast<double>(x) * static_cast<double>(x);
  return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

TEST(Oscillator, EveryWaveSoundsAtItsPitchWithinFullScale) {
  for (Wave wave : {Wave::Sine, Wave::Triangle}) {
    const Mono s = Oscillate(wave, Glide::Steady(441), 1, kRate);
    EXPECT_NEAR(MeasuredHz(s, 0, 1), 441, 0.05) << static_cast<int>(wave);
    EXPECT_LE(*std::max_element(s.begin(), s.end()), 1.0f);
    EXPECT_GE(*std::min_element(s.begin(), s.end()), -1.0f);
    EXPECT_NEAR(s[0], 0, 1e-6);
  }
}

TEST(Oscillator, GlidesEvenlyInPitchAndThenHolds) {
  const Glide g{220, 880, 1};
  EXPECT_DOUBLE_EQ(g.At(0), 220);
  // Even in pitch means equal ratios in equal times, so halfway from 220 to 880 is 440, one octave
  // up, and not the mean of 550.
  EXPECT_NEAR(g.At(0.5), 440, 1e-9);
  EXPECT_DOUBLE_EQ(g.At(3), 880);
  const Mono s = Oscillate(Wave::Sine, g, 1.5, kRate);
  // The pitch still moves from about 410 to 472 Hz within this window, hence the wide tolerance;
  // after 1 s it holds and the next check can be tight.
  EXPECT_NEAR(MeasuredHz(s, 0.45, 0.55), 440, 15);
  EXPECT_NEAR(MeasuredHz(s, 1.1, 1.5), 880, 0.5);
}

TEST(Oscillator, NoiseRepeatsForItsSeedAndDiffersBetweenSeeds) {
  const Mono a = Oscillate(Wave::Noise, {}, 0.1, kRate, 5);
  EXPECT_EQ(a, Oscillate(Wave::Noise, {}, 0.1, kRate, 5));
  EXPECT_NE(a, Oscillate(Wave::Noise, {}, 0.1, kRate, 6));
  // The mean square of such noise is 1/3, which makes the level about 0.577.
  EXPECT_NEAR(Rms(a), 1 / std::sqrt(3.0), 0.02);  // uniform over -1..1
}

TEST(Envelope, StartsAndEndsSilentAndStaysContinuousWhenReleasedEarly) {
  const Adsr e{0.1, 0.2, 0.5, 0.3};
  EXPECT_EQ(e.Level(0, 1), 0);
  EXPECT_DOUBLE_EQ(e.Level(0.1, 1), 1);
  EXPECT_NEAR(e.Level(5, 10), 0.5, 1e-6);
  // Held for 1 s and released over 0.3 s, the envelope is silent from 1.3 s on.
  EXPECT_EQ(e.Level(1.3, 1), 0);
  for (double hold : {0.05, 0.1, 0.7}) {  // released during the attack, at its peak, while decaying
    // The two instants lie 2e-7 s apart on either side of the release. A release that set out from
    // a fixed level, and not from the one just reached, would show as a jump.
    EXPECT_NEAR(e.Level(hold - 1e-7, hold), e.Level(hold + 1e-7, hold), 1e-5) << hold;
  }
}

TEST(Envelope, FadesReachZeroAtTheVeryEdge) {
  Mono s(1000, 1.0f);
  // 0.005 s is about 220 samples, so the two fades leave sample 500 of the 1000 untouched.
  FadeIn(s, 0.005, kRate);
  FadeOut(s, 0.005, kRate);
  EXPECT_EQ(s.front(), 0);
  EXPECT_EQ(s.back(), 0);
  EXPECT_EQ(s[500], 1);
}

TEST(Strike, SoundsItsPartialsAndDecaysAtTheirRate) {
  const Partial one[] = {{1, 1, 0.5}};
  const Mono s = Strike(1000, one, 1, kRate);
  EXPECT_NEAR(MeasuredHz(s, 0.01, 0.3), 1000, 0.1);
  // 60 dB down after 0.5 s: compare the level around 0.1 s with the level around 0.6 s.
  const Mono early(s.begin() + 4410, s.begin() + 4410 + 441), late(s.begin() + 26460, s.begin() + 26460 + 441);
  // The windows start at 0.1 s and 0.6 s. Each holds 441 samples, ten whole periods of 1000 Hz, so
  // the phase does not disturb the level. -60 dB is a thousandth of the amplitude.
  EXPECT_NEAR(20 * std::log10(Rms(late) / Rms(early)), -60, 1.5);
  EXPECT_EQ(s.front(), 0);
  EXPECT_EQ(s.back(), 0);
}

TEST(Strike, LeavesOutPartialsTheSampleRateCannotCarry) {
  // 25 × 1000 Hz is above half the sample rate, 22050 Hz; if sounded, it would fold back to 19100
  // Hz.
  const Partial tooHigh[] = {{25, 1, 1}};
  const Mono s = Strike(1000, tooHigh, 0.1, kRate);
  EXPECT_EQ(Rms(s), 0);
}

TEST(Strike, ABendSettlesOntoThePitch) {
  const Partial one[] = {{1, 1, 2}};
  StrikeOptions rising;
  // 300 cents down is a factor of 2^(-300/1200), about 0.841, so the strike starts near 841 Hz and
  // climbs to 1000.
  rising.bendCents = -300;
  rising.bendTime = 0.02;
  const Mono s = Strike(1000, one, 0.3, kRate, rising);
  EXPECT_LT(MeasuredHz(s, 0.0, 0.02), 900);
  EXPECT_NEAR(MeasuredHz(s, 0.15, 0.25), 1000, 0.2);
}

TEST(Filter, LowAndBandPassesKeepTheirSideOfTheCutoff) {
  // Takes the filter by value, so each measurement runs its own copy. The first 0.1 s is left out
  // while the filter settles, and √2 turns the RMS of a sine into its peak, so that 1 means
  // unchanged.
  auto through = [](Biquad f, double hz) {
    Mono s = Oscillate(Wave::Sine, Glide::Steady(hz), 0.5, kRate);
    f.Run(s);
    return Rms(Mono(s.begin() + 4410, s.end())) * std::sqrt(2.0);
  };
  EXPECT_NEAR(through(Biquad::LowPass(1000, 0.707, kRate), 100), 1, 0.01);
  EXPECT_LT(through(Biquad::LowPass(1000, 0.707, kRate), 10000), 0.02);
  EXPECT_NEAR(through(Biquad::BandPass(1000, 2, kRate), 1000), 1, 0.02);
}

TEST(Mix, PansAtConstantPowerAndWrapsRoundTheEndOnlyWhenAsked) {
  const Mono ones(10, 1.0f);
  Stereo centre(kRate, 100);
  Mix(centre, ones, 0, 1, 0, false);
  EXPECT_NEAR(centre.left[0], 1, 1e-6);
  EXPECT_NEAR(centre.right[0], 1, 1e-6);
  Stereo left(kRate, 100);
  Mix(left, ones, 0, 1, -1, false);
  // The power stays 2 at every position tested: 1² + 1² in the centre, √2² + 0 at the far left.
  EXPECT_NEAR(static_cast<double>(left.left[0]), std::numbers::sqrt2, 1e-6);
  EXPECT_NEAR(left.right[0], 0, 1e-6);

  // Ten frames placed at 95 of 100 leave five over. They are dropped in `cut` and land on frames 0
  // to 4 in `wrapped`, so frame 5 stays silent.
  Stereo cut(kRate, 100), wrapped(kRate, 100);
  Mix(cut, ones, 95, 1, 0, false);
  Mix(wrapped, ones, 95, 1, 0, true);
  EXPECT_EQ(cut.left[0], 0);
  EXPECT_NEAR(wrapped.left[4], 1, 1e-6);
  EXPECT_EQ(wrapped.left[5], 0);
}

TEST(Space, ACircularRoomCarriesTheEndsTailIntoTheStart) {
  auto impulseNearTheEnd = [] {
    Stereo s(kRate, kRate * 2);
    // The impulse sits 100 frames before the end, so nearly all of its tail falls beyond the
    // buffer.
    s.left[s.frames() - 100] = s.right[s.frames() - 100] = 1;
    return s;
  };
  auto startEnergy = [](const Stereo& s) {
    double e = 0;
    // Sums the first half second only, which the impulse itself does not touch. Anything found
    // there has come round the end, and without wrapping it must be exactly 0.
    for (size_t i = 0; i < 22050; ++i) e += static_cast<double>(std::fabs(s.left[i]) + std::fabs(s.right[i]));
    return e;
  };
  for (bool echo : {false, true}) {
    Stereo open = impulseNearTheEnd(), loop = impulseNearTheEnd();
    if (echo) {
      Echo(open, {}, false);
      Echo(loop, {}, true);
    } else {
      Reverb(open, {}, false);
      Reverb(loop, {}, true);
    }
    EXPECT_EQ(startEnergy(open), 0) << echo;
    EXPECT_GT(startEnergy(loop), 0.01) << echo;
  }
}

TEST(Master, TheLimiterNeverExceedsItsCeilingAndLeavesQuietSamplesAlone) {
  Stereo s(kRate, 5);
  // 0.3 lies right on the threshold and must still pass unchanged; 2 and -50 test the ceiling on
  // both sides.
  s.left = {0.1f, 0.3f, 0.6f, 2.0f, -50.0f};
  s.right = s.left;
  SoftLimit(s, 0.3f, 0.5f);
  EXPECT_EQ(s.left[0], 0.1f);
  EXPECT_EQ(s.left[1], 0.3f);
  EXPECT_GT(s.left[2], 0.3f);
  EXPECT_LE(s.left[3], 0.5f);
  EXPECT_GE(s.left[4], -0.5f);
  EXPECT_LT(s.left[2], s.left[3]);  // louder stays louder
}

TEST(Master, ClipsRoundToSixteenBitsAndClampAtFullScale) {
  Stereo s(kRate, 3);
  s.left = {0.5f, 1.5f, -1.5f};
  s.right = {0, 0, 0};
  const AudioClip clip = ToClip(s, "x");
  EXPECT_EQ(clip.channels, 2);
  EXPECT_EQ(clip.frames(), 3u);
  // Samples are interleaved, so the left channel stands at 0, 2 and 4. The scale is 32767 both
  // ways, which makes the lower limit -32767 and not -32768.
  EXPECT_EQ(clip.samples[0], 16384);  // 0.5 × 32767 rounded
  EXPECT_EQ(clip.samples[2], 32767);
  EXPECT_EQ(clip.samples[4], -32767);
}

TEST(Master, ALoopStartsAtItsQuietestFrameNearTheSeamWithNothingLost) {
  Stereo s(1000, 1000);  // 1000 Hz, so 10 ms is 10 frames
  // The ramp gives the frames distinct values, so a wrong rotation or a lost frame cannot go
  // unnoticed.
  for (size_t i = 0; i < s.frames(); ++i) s.left[i] = s.right[i] = 1 + static_cast<float>(i) / 1000;
  // Frame 995 is 5 before the seam and frame 3 just after it, both within the 10 searched; 0.1 is
  // the quieter.
  s.left[995] = s.right[995] = 0.1f;
  s.left[3] = s.right[3] = 0.2f;
  s.left[500] = s.right[500] = 0;  // quieter, but too far from the seam
  const Stereo before = s;
  StartAtQuietestFrame(s, 0.01);
  EXPECT_EQ(s.left[0], 0.1f);
  for (size_t i = 0; i < s.frames(); ++i) {
    // The clip is rotated, not cut: new frame 0 is old 995, and new frame 5 is old 0.
    ASSERT_EQ(s.left[i], before.left[(i + 995) % 1000]) << i;
    ASSERT_EQ(s.right[i], before.right[(i + 995) % 1000]) << i;
  }
}

TEST(Wav, HeaderDescribesThePcm) {
  AudioClip clip;
  clip.sampleRate = 22050;
  clip.channels = 1;
  clip.samples = {1, -2, 300};
  const std::string wav = EncodeWav(clip);
  // A 44-byte header and three samples of two bytes. The RIFF size leaves out the first 8 bytes:
  // 50 - 8 = 42.
  ASSERT_EQ(wav.size(), 44u + 6u);
  // Reads four bytes from the highest down, as WAV stores numbers little-endian.
  auto u32 = [&](size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(wav[at + static_cast<size_t>(i)]);
    return v;
  };
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(u32(4), 42u);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(u32(24), 22050u);
  EXPECT_EQ(u32(28), 44100u);  // bytes per second
  EXPECT_EQ(u32(40), 6u);
  EXPECT_EQ(static_cast<uint8_t>(wav[46]), 0xFE);  // -2, little-endian
  EXPECT_EQ(static_cast<uint8_t>(wav[47]), 0xFF);
}

TEST(Analysis, FindsAJumpAtTheLoopSeam) {
  auto ramp = [](bool smooth) {
    AudioClip clip;
    clip.channels = 1;
    for (int i = 0; i < 1000; ++i) {
      // 1000 samples hold exactly one period when smooth, so the end runs on into the start. With
      // a period of 900 the last sample is near 6400 and the first is 0, while neighbouring
      // samples differ by about 70 at most.
      const double x = std::sin(2 * 3.14159265358979 * i / (smooth ? 1000.0 : 900.0));
      clip.samples.push_back(static_cast<int16_t>(std::lround(x * 10000)));
    }
    return Analyse(clip);
  };
  const ClipStats smooth = ramp(true), broken = ramp(false);
  EXPECT_LE(smooth.seamStep, smooth.edgeStep * 1.01);
  EXPECT_GT(broken.seamStep, broken.edgeStep * 5);
}

}  // namespace
}  // namespace engine::synth
