#include "levels/TextAsset.h"

#include <fstream>

#include "engine/core/Files.h"

namespace vajeh::levels {

TextAsset TextAsset::FromText(std::string name, std::string utf8) {
  TextAsset asset;
  asset.name_ = std::move(name);
  asset.text_ = std::move(utf8);
  return asset;
}

TextAsset TextAsset::FromFile(const std::filesystem::path& path) {
  TextAsset asset;
  asset.name_ = path.string();
  asset.path_ = path;
  return asset;
}

std::optional<std::string> TextAsset::Read() const {
  if (text_) return text_;
  if (path_.empty()) return std::nullopt;
  // The extra-words file is megabytes: read it in one piece of its known size.
  std::ifstream in(path_, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size < 0) return engine::ReadFile(path_);
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(text.data(), size) || in.gcount() != size) return engine::ReadFile(path_);
  return text;
}

}  // namespace vajeh::levels
