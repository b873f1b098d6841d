#pragma once
// A text file delivered with the game: a level file or the extra-words file.
// Either held in memory or read from disk when asked for.

#include <filesystem>
#include <optional>
#include <string>

namespace vajeh::levels {

class TextAsset {
 public:
  TextAsset() = default;
  static TextAsset FromText(std::string name, std::string utf8);
  static TextAsset FromFile(const std::filesystem::path& path);

  const std::string& name() const { return name_; }
  // The whole content as UTF-8; nullopt when the file cannot be read.
  std::optional<std::string> Read() const;

 private:
  std::string name_;
  std::filesystem::path path_;
  std::optional<std::string> text_;
};

}  // namespace vajeh::levels
