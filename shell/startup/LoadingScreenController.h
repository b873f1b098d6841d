#pragma once
// The loading scene: wakes the theme keeper and the save file first, then loads
// the game scene behind a progress bar and lets it in at 84 %.

#include <memory>

#include "engine/core/Handle.h"
#include "framework/SingletonComponent.h"

namespace engine {
class AsyncOperation;
class Slider;
class Text;
}  // namespace engine

namespace vajeh {

class LoadingScreenController final : public SingletonComponent<LoadingScreenController> {
 public:
  static constexpr float kActivateAt = 0.84f;

  engine::Handle<engine::Slider> slider;
  engine::Handle<engine::Text> progressText;
  engine::Handle<engine::GameObject> themeManager;
  engine::Handle<engine::GameObject> saaveManager;
  int gameSceneIndex = 1;

  bool isloaded() const { return isloaded_; }
  void ReLoad();

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine LoadGame();

  std::shared_ptr<engine::AsyncOperation> async_;
  bool isloaded_ = false;
  bool enabledOnce_ = false;
};

// The emblem shown at start-up: it bobs up and down at each physics step.
class InTheNameOfTheGOD final : public engine::Component {
 public:
  float amount = 0.6f;       // units per physics step
  float CounterDown = 0.8f;  // seconds of one half-swing

  void FixedUpdate() override;

 private:
  float counter_ = 0;
  bool rising_ = true;
};

}  // namespace vajeh
