#pragma once
// Builders of the scenes' parts, shared between the scene files.

#include <memory>

#include "scenes/GameContent.h"
#include "scenes/SceneSetup.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace vajeh {

class ThemeManager;
class GameController;
class GameManager;
class HeartManager;
class PopupManager;
class ScreenManager;

void ConfigureThemeManager(ThemeManager& keeper, const GameContent& content, bool developmentBuild);
void BuildLoadingScene(engine::World& world, GameContent& content, const SceneSetup& setup);
void BuildGameScene(engine::World& world, GameContent& content, const SceneSetup& setup);

// The parts of the game scene's canvas.
struct GameSceneParts {
  engine::GameObject* canvas = nullptr;
  GameManager* gameManager = nullptr;
  GameController* controller = nullptr;
  HeartManager* hearts = nullptr;
  ScreenManager* screens = nullptr;
  PopupManager* popups = nullptr;
};

void BuildMenuScreen(engine::GameObject& canvas, GameSceneParts& parts);
void BuildGameScreen(engine::GameObject& canvas, GameSceneParts& parts);
void BuildPopups(engine::GameObject& canvas, GameSceneParts& parts);
// Coins and hearts over every screen; returns the coin counter.
engine::GameObject& BuildHud(engine::GameObject& canvas, GameSceneParts& parts);
// A coin counter (coin picture and number) at `position`; returns its text object.
engine::GameObject& BuildCoinCounter(engine::GameObject& parent, const char* name, float x, float y);

}  // namespace vajeh
