#include "levels/TextAsset.h"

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
  return engine::ReadFile(path_);
}

}  // namespace vajeh::levels
