#pragma once
// The game's sounds, made by the synthesiser when asked: the effects by their
// sound id, and three music loops (menu, game, win) for each colour theme.
//
//   engine::ClipPtr click = vajeh::sounds::MakeEffect("btn-click");
//   vajeh::sounds::ThemeMusic music = vajeh::sounds::MakeThemeMusic(theme);
//
// Every call renders anew and gives the same samples every time.

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "sounds/Instruments.h"
#include "sounds/Tuning.h"

namespace vajeh::sounds {

// The effect ids the game plays, in the order of its sound table.
const std::vector<std::string_view>& EffectIds();

// The effect's clip; nullptr (logged) for an id that is not an effect.
engine::ClipPtr MakeEffect(std::string_view id);

// What makes one theme's music its own. A new theme is a new row in MusicThemes().
struct MusicTheme {
  const char* name;
  Mode mode;
  double tonicHz;    // pitch of degree 0, the middle of the melody's range
  double tempo;      // quarter notes per minute
  Instrument lead;   // plays the melody, the accompaniment and the bass
  float brightness;  // 0..1: how hard the strings are struck
  float room;        // level of the reverb
  float drone;       // level of the held drone under the music
};

// Theme 0 light (Mahur on C, santur), theme 1 dark (Shur on G, tar), then autumn
// (Segah, tar), winter (Homayun, santur), rain (Shur on B flat, santur), sea
// (Mahur on F, marimba) and high contrast (Chahargah on C, tar).
const std::vector<MusicTheme>& MusicThemes();

struct ThemeMusic {
  engine::ClipPtr menu;
  engine::ClipPtr game;
  engine::ClipPtr win;
};

// The theme's three seamless loops; all nullptr (logged) for an unknown index.
ThemeMusic MakeThemeMusic(int themeIndex);
ThemeMusic MakeThemeMusic(const MusicTheme& theme);

}  // namespace vajeh::sounds
