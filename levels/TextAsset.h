#pragma once
// A text file delivered with the game: a level file or the extra-words file.
// Either held in memory or read from disk when asked for.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace vajeh::levels {

// Size limits by kind of content file, far above any real one.
inline constexpr size_t kMaxLevelFileBytes = size_t{1} << 20;    // a level is a few hundred bytes
inline constexpr size_t kMaxContentFileBytes = size_t{4} << 20;  // manifest, configuration, pack sources
inline constexpr size_t kMaxWordListBytes = size_t{64} << 20;    // the extra words are about 5 MB

class TextAsset {
 public:
  TextAsset() = default;
  static TextAsset FromText(std::string name, std::string utf8);
  // Read when asked for; a file larger than `maxBytes` (or not a file) cannot be read.
  static TextAsset FromFile(const std::filesystem::path& path, size_t maxBytes = kMaxWordListBytes);

  const std::string& name() const { return name_; }
  // The whole content as UTF-8; nullopt when the file cannot be read.
  std::optional<std::string> Read() const;

 private:
  std::string name_;
  std::filesystem::path path_;
  size_t maxBytes_ = 0;
  std::optional<std::string> text_;
};

}  // namespace vajeh::levels
