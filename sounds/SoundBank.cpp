#include "sounds/SoundBank.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"

namespace vajeh::sounds {

namespace {
// Clip names come from the game's configuration: letters, digits, '-', '_' and
// single '/' between parts, so that a name never leaves the sounds folder.
bool IsClipName(const std::string& name) {
  auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '/';
  };
  return !name.empty() && std::all_of(name.begin(), name.end(), allowed) && name.front() != '/' && name.back() != '/' &&
         name.find("//") == std::string::npos;
}
}  // namespace

engine::ClipPtr SoundBank::Find(const std::string& name) const {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  engine::ClipPtr clip;
  const auto file = IsClipName(name) ? paths_.FindAsset("sounds/" + name + ".ogg") : std::nullopt;
  if (file) {
    auto made = std::make_shared<engine::AudioClip>();
    made->name = name;
    made->encodedFile = *file;
    clip = std::move(made);
  } else {
    engine::Log::Error("[SoundBank] no sound file for the clip \"" + name + "\"");
  }
  return clips_[name] = clip;
}

}  // namespace vajeh::sounds
