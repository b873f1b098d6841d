/*
 * Stores a tile's letter and switches its letter object on or off; Setup does so through the
 * virtual SetBlank and SetShown, so a derived tile's overrides run during it.
 */
#include "board/tiles/LetterTile.h"

#include "engine/ui/Graphic.h"

namespace vajeh {

void LetterTile::Setup(char16_t letter) {
  letter_ = letter;
  // U+0000 gives an empty string, not a string holding a null character.
  if (auto* t = letterText.get()) t->text = letter ? std::u16string(1, letter) : std::u16string();
  if (letter) {
    SetShown();
  } else {
    SetBlank();
  }
}

void LetterTile::SetBlank() {
  if (auto* o = letterTileObj.get()) o->SetActive(false);
}

void LetterTile::SetShown() {
  if (auto* o = letterTileObj.get()) o->SetActive(true);
}

void LetterTile::RemapReferences(const engine::CloneMap& map) {
  map.Remap(letterTileObj);
  map.Remap(letterText);
  map.Remap(bkgImage);
  map.Remap(tile2_c2);
  map.Remap(tile8_c1);
  map.Remap(tile9_c2);
}

}  // namespace vajeh
