/*
 * Writes a clip as a WAV file in memory, field by field in little-endian order whatever the
 * machine's own byte order.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
void PutLE(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}
}  // namespace

std::string EncodeWav(const AudioClip& clip) {
  const auto channels = static_cast<uint32_t>(clip.channels);
  const auto rate = static_cast<uint32_t>(clip.sampleRate);
  // Two bytes per sample: one second of 44100 Hz stereo gives 176400.
  const auto dataBytes = static_cast<uint32_t>(clip.frames() * channels * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own first 8 bytes, hence 44 - 8 = 36.
  PutLE(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);  // PCM
  PutLE(out, channels, 2);
  PutLE(out, rate, 4);
  PutLE(out, rate * channels * 2, 4);
  PutLE(out, channels * 2, 2);
  PutLE(out, 16, 2);
  out += "data";
  PutLE(out, dataBytes, 4);
  for (size_t i = 0; i < clip.frames() * channels; ++i) {
    PutLE(out, static_cast<uint16_t>(clip.samples[i]), 2);
  }
  return out;
}

}  // namespace engine
