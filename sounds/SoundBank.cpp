#include "sounds/SoundBank.h"

#include <charconv>

#include "sounds/Sounds.h"

namespace vajeh::sounds {

engine::ClipPtr SoundBank::Find(const std::string& name) const {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  constexpr std::string_view kTheme = "theme";
  size_t slash = name.find('/');
  if (name.rfind(kTheme, 0) == 0 && slash != std::string::npos) {
    int index = -1;
    auto [end, ec] = std::from_chars(name.data() + kTheme.size(), name.data() + slash, index);
    if (ec != std::errc() || end != name.data() + slash) return nullptr;
    ThemeMusic music = MakeThemeMusic(index);
    std::string prefix = name.substr(0, slash + 1);
    clips_[prefix + "menu"] = music.menu;
    clips_[prefix + "game"] = music.game;
    clips_[prefix + "win"] = music.win;
    return clips_[name];
  }
  return clips_[name] = MakeEffect(name);
}

}  // namespace vajeh::sounds
