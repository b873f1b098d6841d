#pragma once
// Base of every letter tile: the board's tiles and the word list's cells. Its
// face is four images painted in two tones, with the letter on top.

#include "engine/core/Handle.h"
#include "framework/ui/UIComponentBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vajeh {

class LetterTile : public UIComponentBase {
 public:
  engine::Handle<engine::GameObject> letterTileObj;  // shows the letter
  engine::Handle<engine::Text> letterText;
  engine::Handle<engine::Image> bkgImage;
  engine::Handle<engine::Image> tile2_c2;
  engine::Handle<engine::Image> tile8_c1;
  engine::Handle<engine::Image> tile9_c2;

  // The text becomes the letter; the letter is shown, or the tile is blank for U+0000.
  virtual void Setup(char16_t letter);
  virtual void SetBlank();
  virtual void SetShown();

  engine::Text* LetterText() const { return letterText.get(); }
  char16_t letter() const { return letter_; }

  // A copied tile points at its own parts.
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  char16_t letter_ = u'\0';
};

}  // namespace vajeh
