#include "levels/TextAsset.h"

#include "engine/core/Files.h"

namespace vajeh::levels {

TextAsset TextAsset::FromText(std::string name, std::string utf8) {
  TextAsset asset;
  asset.name_ = std::move(name);
  asset.text_ = std::move(utf8);
  return asset;
}

TextAsset TextAsset::FromFile(const std::filesystem::path& path, size_t maxBytes) {
  TextAsset asset;
  asset.name_ = path.string();
  asset.path_ = path;
  asset.maxBytes_ = maxBytes;
  return asset;
}

std::optional<std::string> TextAsset::Read() const {
  if (text_) return text_;
  if (path_.empty()) return std::nullopt;
  return engine::ReadFile(path_, maxBytes_);
}

}  // namespace vajeh::levels
