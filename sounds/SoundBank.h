#pragma once
// The game's clips by name, made by the synthesiser the first time they are asked
// for: the effects by their sound id, and "theme<N>/menu", "theme<N>/game" and
// "theme<N>/win" for each colour theme's music.

#include <map>
#include <string>

#include "framework/ui/SoundManager.h"

namespace vajeh::sounds {

class SoundBank final : public ClipLibrary {
 public:
  engine::ClipPtr Find(const std::string& name) const override;

 private:
  mutable std::map<std::string, engine::ClipPtr> clips_;
};

}  // namespace vajeh::sounds
