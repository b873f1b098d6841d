#pragma once
// The length of an Ogg Vorbis stream read from its pages, without decoding it:
// the sample rate from the identification header, the frame count from the
// granule position of the last page. For outputs that only keep time.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// Seconds of sound in the bytes of an Ogg Vorbis file; nullopt when they are not one
// (wrong magic, no Vorbis header, cut short, no last page).
std::optional<double> OggVorbisLength(std::string_view bytes);

// The same for a file (read through ReadFile's rules); nullopt, logged, when it cannot be read or is not one.
std::optional<double> ReadOggVorbisLength(const std::filesystem::path& file);

}  // namespace engine
