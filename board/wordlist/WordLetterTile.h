#pragma once
// One letter cell of the word list. Blank until its word is found, then its
// face fades in; a letter hint shows the letter on the blank slot first.
//
// The template's parts: `blankTileObj` (the empty slot), and `letterTileObj`
// holding the face (`bkgImage`, with the other face layers under it) and the
// letter text drawn over it.

#include <functional>
#include <string>
#include <vector>

#include "board/tiles/LetterTile.h"
#include "engine/core/Math.h"
#include "framework/themes/ThemeManager.h"

namespace engine {
class Graphic;
}

namespace vajeh {

// A graphic of the cell painted with one theme colour.
struct ThemedGraphic {
  engine::Handle<engine::Graphic> graphic;
  std::string themeId;
};

class WordLetterTile final : public engine::Clonable<WordLetterTile, LetterTile>, public IThemeBehaviour {
 public:
  enum class State { Blank, Hint, Found };

  engine::Handle<engine::GameObject> blankTileObj;
  float fadeAnimDuration = 0;
  float startDelay = 0;
  float hintAnimDuration = 0;
  float hintPulseScale = 1;
  bool shownAsHint = false;

  // Theme colours, looked up when a theme manager is running; the colours set
  // on the template stay otherwise.
  std::vector<ThemedGraphic> themedGraphics;
  std::string letterColorThemeId;
  std::string hintLetterColorThemeId;
  engine::Color letterColor = engine::Color::White();
  engine::Color hintLetterColor = engine::Color::White();

  void Setup(char16_t letter) override;
  void SetBlank() override;
  void SetShown() override;
  void ShowAsHint(bool animate);
  // The word was found: the face fades in `startDelay` × index seconds from now.
  void Show(int index);
  void FadeIn(engine::GameObject& object, float duration, float delay,
              std::function<void(engine::GameObject&)> animFinished);

  State state() const;
  static const char* ToString(State state);

  void NotifyThemeChanged() override;
  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::GameObject* BackgroundObject() const;
  engine::GameObject* TextObject() const;
  void SetLetterColor(engine::Color color);
  // Ends the pulse and fade of an earlier level: the cell comes from a pool.
  void StopAnimations();
  engine::Routine HintPulse();
  void ReadThemeColors();
  void ReadThemeColor(const std::string& id, engine::Color& color) const;
};

}  // namespace vajeh
