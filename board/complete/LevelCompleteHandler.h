#pragma once
// The level-complete screen over the game screen: the level's question and
// answer, the kind of level, a stamp with confetti, the next level's number and,
// for a level completed in order, the progress through the pack with the pack
// reward when the pack is finished.
//
// Reports "levelComplete" to scripted runs: whether it shows, its texts (UTF-8,
// as shown), the pack progress (c of total, the bar's value) or null, the
// reward (amount, and whether it was paid), the stamp shown and whether the
// verse album's button shows.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/StateReporter.h"
#include "framework/SingletonComponent.h"
#include "levels/LevelData.h"

namespace engine {
class CanvasGroup;
class Slider;
class Text;
}  // namespace engine

namespace vajeh {

class ParticleBurst;

class LevelCompleteHandler final : public SingletonComponent<LevelCompleteHandler>, public engine::IStateReporter {
 public:
  levels::LevelData* levelData = nullptr;
  engine::Handle<ParticleBurst> particle2;
  engine::Handle<ParticleBurst> particle3;
  engine::Handle<engine::Text> levelAnsware;
  std::vector<engine::Handle<engine::GameObject>> stamp;      // the good kind
  std::vector<engine::Handle<engine::GameObject>> poorStamp;  // the lesser kind
  int stampRand = 0;
  engine::Handle<engine::Text> hintText;
  engine::Handle<engine::Text> levelTypeText;
  bool isActive = false;
  engine::Handle<engine::Text> nextLevelText;
  engine::Handle<engine::Text> rewardProgressText;
  engine::Handle<engine::Slider> rewardProgressSlider;
  engine::Handle<engine::GameObject> coinContainer;
  engine::Handle<engine::GameObject> coinMarker;
  engine::Handle<engine::Text> coinAmountText;
  float fadeInAnimDuration = 0;
  float progressBarAnimDuration = 0;
  // Opens the verse album; shown for verse levels only.
  engine::Handle<engine::GameObject> albumButton;

  // `nextLevelCompleted`: the level was the next in order (GameManager::LevelCompleted).
  void ShowLevelComplete(bool nextLevelCompleted);
  void Hide();
  void StampAnimationStop();
  bool isPopupActive() const { return isActive; }

  void Awake() override;
  void Start() override;
  void ReportState(nlohmann::ordered_json& state) const override;

 private:
  engine::CanvasGroup& Group();
  void ShowTexts();
  void ShowPackProgress();
  void PayReward(int reward, float delay);
  void StartStamp();
  void FadeIn();
  engine::Routine BecomeInteractive();
  engine::Routine ProgressRoutine(int c, int total);

  engine::Handle<engine::GameObject> shownStamp_;
  bool progressShown_ = false;
  int progressCount_ = 0;
  int progressTotal_ = 0;
  int reward_ = 0;
  bool rewardPaid_ = false;
};

}  // namespace vajeh
