/*
 * Moves a word-list cell between blank, hint and found by switching its objects on and off, and
 * animates the changes. No state is stored: state() works it out from the objects, with the letter
 * object off meaning blank, the letter on without its background meaning hint, and both on meaning
 * found. Setup resets a reused cell, after which ShowAsHint and Show take it forward. Theme
 * colours are read on waking and again at a theme change.
 */
#include "board/wordlist/WordLetterTile.h"

#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh {

using engine::GameObject;

GameObject* WordLetterTile::BackgroundObject() const {
  engine::Image* image = bkgImage.get();
  return image ? &image->gameObject() : nullptr;
}

GameObject* WordLetterTile::TextObject() const {
  engine::Text* text = letterText.get();
  return text ? &text->gameObject() : nullptr;
}

void WordLetterTile::SetLetterColor(engine::Color color) {
  if (engine::Text* text = letterText.get()) text->color = color;
}

void WordLetterTile::Awake() {
  auto* keeper = ThemeManager::Of(world());
  // Without enabled themes the cell does not register, so it keeps the template's colours.
  if (!keeper || !keeper->themesEnabled) return;
  keeper->Register(*this);
  ReadThemeColors();
}

void WordLetterTile::NotifyThemeChanged() {
  ReadThemeColors();
  // A theme change can come while a hint is showing, so the text colour is chosen by the current
  // state.
  SetLetterColor(state() == State::Hint ? hintLetterColor : letterColor);
}

// Leaves the colour as it was when the id is empty, themes are off or the theme has no such
// colour.
void WordLetterTile::ReadThemeColor(const std::string& id, engine::Color& color) const {
  auto* keeper = ThemeManager::Of(world());
  if (id.empty() || !keeper || !keeper->themesEnabled) return;
  if (auto themed = keeper->ColorOf(id, "[WordLetterTile]")) color = *themed;
}

void WordLetterTile::ReadThemeColors() {
  for (ThemedGraphic& themed : themedGraphics) {
    if (engine::Graphic* graphic = themed.graphic.get()) ReadThemeColor(themed.themeId, graphic->color);
  }
  ReadThemeColor(letterColorThemeId, letterColor);
  ReadThemeColor(hintLetterColorThemeId, hintLetterColor);
}

void WordLetterTile::StopAnimations() {
  StopAllRoutines();
  if (GameObject* background = BackgroundObject()) UIAnimation::DestroyAllAnimations(*background);
  if (GameObject* text = TextObject()) {
    UIAnimation::DestroyAllAnimations(*text);
    // A pulse cut short can leave the text faint and enlarged, and an unfinished Show can leave it
    // switched off, so all three are put back.
    if (auto* group = text->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
    text->rect().localScale = {1, 1};
    text->SetActive(true);
  }
}

void WordLetterTile::Setup(char16_t letter) {
  StopAnimations();
  LetterTile::Setup(letter);
  shownAsHint = false;
  SetLetterColor(letterColor);
  // A hint switches the background off, so a reused cell needs it on again.
  if (GameObject* background = BackgroundObject()) background->SetActive(true);
}

void WordLetterTile::SetBlank() {
  LetterTile::SetBlank();
  if (GameObject* blank = blankTileObj.get()) blank->SetActive(true);
}

void WordLetterTile::SetShown() {
  LetterTile::SetShown();
  if (GameObject* blank = blankTileObj.get()) blank->SetActive(false);
}

// The blank slot is not touched here, so it stays visible behind a hinted letter.
void WordLetterTile::ShowAsHint(bool animate) {
  if (GameObject* letter = letterTileObj.get()) letter->SetActive(true);
  if (GameObject* background = BackgroundObject()) background->SetActive(false);
  SetLetterColor(hintLetterColor);
  if (animate) StartRoutine(HintPulse());
  shownAsHint = true;
}

engine::Routine WordLetterTile::HintPulse() {
  GameObject* text = TextObject();
  if (!text) co_return;
  // With a duration of 1 and a scale of 1.2, the text fades in and grows to 1.2 over half a
  // second, then shrinks back to 1 over the next half.
  float half = hintAnimDuration / 2;
  UIAnimation::Alpha(*text, 0, 1, half).Play();
  UIAnimation::ScaleX(*text, hintPulseScale, half).Play();
  UIAnimation::ScaleY(*text, hintPulseScale, half).Play();
  co_await engine::WaitSeconds(half);
  UIAnimation::ScaleX(*text, 1, half).Play();
  UIAnimation::ScaleY(*text, 1, half).Play();
}

void WordLetterTile::Show(int index) {
  if (GameObject* letter = letterTileObj.get()) letter->SetActive(true);
  GameObject* background = BackgroundObject();
  if (!background) return;
  // From here state() gives Found, even though the fade may not have begun.
  background->SetActive(true);
  // A letter not hinted before stays hidden until the face has faded in; a hinted one stays in
  // view and only changes colour at the end.
  if (!shownAsHint) {
    if (GameObject* text = TextObject()) text->SetActive(false);
  }
  // The callback may run after the tile is gone, so it holds a handle and checks it instead of
  // capturing this.
  engine::Handle<WordLetterTile> self(this);
  FadeIn(*background, fadeAnimDuration, startDelay * static_cast<float>(index), [self](GameObject&) {
    WordLetterTile* tile = self.get();
    if (!tile) return;
    if (GameObject* text = tile->TextObject()) text->SetActive(true);
    tile->SetLetterColor(tile->letterColor);
  });
}

void WordLetterTile::FadeIn(GameObject& object, float duration, float delay,
                            std::function<void(GameObject&)> animFinished) {
  UIAnimation& fade = UIAnimation::Alpha(object, 0, 1, duration);
  fade.startDelay = delay;
  fade.startOnFirstFrame = true;
  fade.OnAnimationFinished = std::move(animFinished);
  fade.Play();
}

WordLetterTile::State WordLetterTile::state() const {
  GameObject* letter = letterTileObj.get();
  if (!letter || !letter->activeSelf()) return State::Blank;
  GameObject* background = BackgroundObject();
  return background && background->activeSelf() ? State::Found : State::Hint;
}

const char* WordLetterTile::ToString(State state) {
  switch (state) {
    case State::Blank: return "blank";
    case State::Hint: return "hint";
    case State::Found: return "found";
  }
  return "?";
}

void WordLetterTile::RemapReferences(const engine::CloneMap& map) {
  LetterTile::RemapReferences(map);
  // Without this a copied cell would switch the template's blank slot and recolour the template's
  // graphics.
  map.Remap(blankTileObj);
  for (ThemedGraphic& themed : themedGraphics) map.Remap(themed.graphic);
}

}  // namespace vajeh
