#pragma once
// Builders of the word list's objects, with the board art, the theme's cell
// colours and the animation settings the game uses.

#include <vector>

#include "board/wordlist/TileSizeInfo.h"
#include "engine/core/Object.h"

namespace vajeh {

class WordListHandler;
class SelectedWordHandler;

// The word list's size on the canvas; the tile-size table keeps levels of up to
// 8 words of up to 7 letters inside it.
constexpr float kWordListWidth = 1000;
constexpr float kWordListHeight = 420;

// Cell sizes by number of words in a level.
std::vector<TileSizeInfo> DefaultTileSizes();

// An inactive letter-cell template (128 × 128) under `parent`: an empty slot in
// the cell colours, and a two-tone face with the letter that fades in when found.
engine::GameObject& BuildWordLetterTileTemplate(engine::GameObject& parent);

// The word list ("word_list", kWordListWidth × kWordListHeight, centred on
// `parent`) with its cell template; the game controller initialises it.
WordListHandler& BuildWordList(engine::GameObject& parent);

// The selected-word display ("selected_word_display"): a pill in the theme's
// selected-word colours that grows with the letters.
SelectedWordHandler& BuildSelectedWordDisplay(engine::GameObject& parent);

}  // namespace vajeh
