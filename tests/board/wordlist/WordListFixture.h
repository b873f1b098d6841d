/*
 * Provides the base for word list tests: Level writes a level as text and parses it, and the
 * fixture owns a world with a canvas on which MakeList builds an initialised list. A test then
 * calls Setup on the list, moves time with Frames or Wait, and reads the result through State or
 * Cell.
 */
#pragma once
// A canvas with the word list's real templates, and levels made from short texts.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "board/wordlist/WordLetterTile.h"
#include "board/wordlist/WordListHandler.h"
#include "board/wordlist/WordListTemplates.h"
#include "engine/core/Utf.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "tests/board/ArtSupport.h"
#include "tests/board/wordlist/TestThemes.h"

namespace vajeh::testing {

// A level record of `type` with the given words (hint and answer are placeholders).
inline levels::LevelData Level(int type, const std::string& words, int number = 1) {
  std::string text = "hint\n" + std::to_string(type) + "\nanswer";
  // Words are parted by single spaces and get a line each: type 5 with "SUN MOON" gives hint, 5,
  // answer, SUN, MOON. An empty string adds no word lines.
  for (size_t start = 0; start < words.size();) {
    size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    text += "\n" + words.substr(start, end - start);
    start = end + 1;
  }
  if (type == 2 || type == 3 || type == 8) text += "\nwriter";
  return levels::LevelData(levels::TextAsset::FromText("level", text), number);
}

class WordListFixture : public ::testing::Test {
 protected:
  explicit WordListFixture(engine::WorldOptions options = WithGameArt(engine::WorldOptions::Seeded(7)))
      : world(std::make_unique<engine::World>(std::move(options))), canvas(world->CreateObject("Canvas")) {
    canvas.AddComponent<engine::Canvas>();
    canvas.rect().StretchToParent();
  }
  WordListHandler& MakeList() {
    WordListHandler& list = BuildWordList(canvas);
    list.Initialize();
    return list;
  }
  void Frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) world->Step(dt);
  }
  void Wait(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  // An int argument would be ambiguous between the two overloads, so write 2.0 rather than 2.
  void Wait(float seconds) { Wait(static_cast<double>(seconds)); }
  nlohmann::ordered_json State(const WordListHandler& list) {
    nlohmann::ordered_json state;
    list.ReportState(state);
    return state["wordList"];
  }
  // j counts cells from the left, not letters; at() throws for an unknown word or index.
  WordLetterTile& Cell(WordListHandler& list, const std::u16string& word, size_t j) {
    return *list.wordLetterCells.at(word).at(j).letterTile.get();
  }

  // Must be declared before canvas, which the constructor initialises from it.
  std::unique_ptr<engine::World> world;
  engine::GameObject& canvas;
};

}  // namespace vajeh::testing
