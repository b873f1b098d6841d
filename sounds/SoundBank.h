#pragma once
// The game's clips by name, from the sound files the build renders with the
// synthesiser (`vajeh-tools render-sounds`, then Ogg Vorbis): the effects by their
// sound id, and "theme<N>/menu", "theme<N>/game" and "theme<N>/win" for each
// colour theme's music, each at assets/sounds/NAME.ogg. Nothing is read here:
// the mixer's output reads and decodes a file when the clip is preloaded or played.

#include <map>
#include <string>
#include <utility>

#include "engine/core/Paths.h"
#include "framework/ui/SoundManager.h"

namespace vajeh::sounds {

class SoundBank final : public ClipLibrary {
 public:
  explicit SoundBank(engine::Paths paths) : paths_(std::move(paths)) {}

  // Nullptr (logged) for a name that is not a clip's or has no file.
  engine::ClipPtr Find(const std::string& name) const override;

 private:
  engine::Paths paths_;
  mutable std::map<std::string, engine::ClipPtr> clips_;
};

}  // namespace vajeh::sounds
