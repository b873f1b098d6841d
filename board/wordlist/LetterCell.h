#pragma once
// One cell of a word in the word list: the placement rectangle inside a row and
// the letter cell that sits in it.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace vajeh {

class WordLetterTile;

struct LetterCell {
  engine::Handle<engine::GameObject> placementTile;
  engine::Handle<WordLetterTile> letterTile;
};

}  // namespace vajeh
