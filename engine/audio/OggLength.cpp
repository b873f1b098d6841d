#include "engine/audio/OggLength.h"

#include <cstdint>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// An Ogg page header: "OggS", version, flags, granule (8), serial, sequence, CRC, segment count.
constexpr size_t kPageHeaderBytes = 27;
constexpr size_t kGranuleAt = 6;
constexpr size_t kSegmentCountAt = 26;
// The Vorbis identification packet: type 1, "vorbis", version (4), channels (1), rate (4).
constexpr std::string_view kIdentification = "\x01vorbis";
constexpr size_t kRateAt = 12;
// Far above the game's longest music loop.
constexpr size_t kMaxOggBytes = size_t{16} << 20;

uint64_t LittleEndian(std::string_view bytes, size_t at, int count) {
  uint64_t v = 0;
  for (int i = count - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return v;
}

bool PageAt(std::string_view bytes, size_t at) {
  return at + kPageHeaderBytes <= bytes.size() && bytes.compare(at, 4, "OggS") == 0;
}
}  // namespace

std::optional<double> OggVorbisLength(std::string_view bytes) {
  if (!PageAt(bytes, 0)) return std::nullopt;
  const size_t packet = kPageHeaderBytes + static_cast<unsigned char>(bytes[kSegmentCountAt]);
  if (packet + kRateAt + 4 > bytes.size() || bytes.compare(packet, kIdentification.size(), kIdentification) != 0) {
    return std::nullopt;
  }
  const uint64_t rate = LittleEndian(bytes, packet + kRateAt, 4);
  if (rate == 0) return std::nullopt;
  // The last page is the last "OggS" that has a whole header after it.
  for (size_t at = bytes.rfind("OggS"); at != std::string_view::npos && at > 0; at = bytes.rfind("OggS", at - 1)) {
    if (!PageAt(bytes, at)) continue;
    const uint64_t granule = LittleEndian(bytes, at + kGranuleAt, 8);
    if (granule == ~uint64_t{0}) return std::nullopt;  // a page that ends no packet: cut short
    return static_cast<double>(granule) / static_cast<double>(rate);
  }
  return std::nullopt;
}

std::optional<double> ReadOggVorbisLength(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadFile(file, kMaxOggBytes);
  std::optional<double> length = bytes ? OggVorbisLength(*bytes) : std::nullopt;
  if (!length) Log::Error("[OggLength] " + file.string() + " is not an Ogg Vorbis file that can be read");
  return length;
}

}  // namespace engine
