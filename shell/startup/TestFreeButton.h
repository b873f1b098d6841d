#pragma once
// A control that loads the game scene anew behind a progress bar and lets it in
// at 90 %. A click while a load runs is ignored: a second load would start
// behind the first.

#include <memory>

#include "engine/core/Handle.h"
#include "framework/ui/FeedbackButton.h"

namespace engine {
class AsyncOperation;
class Slider;
class Text;
}  // namespace engine

namespace vajeh {

class TestFreeButton final : public FeedbackButton {
 public:
  static constexpr float kActivateAt = 0.9f;

  engine::Handle<engine::GameObject> sslider;         // the progress bar's object
  engine::Handle<engine::GameObject> progressTextGo;  // the text's object
  int gameSceneIndex = 1;

  bool loading() const { return loading_; }

  void OnEnable() override;
  void OnPointerClick(engine::PointerEventData& e) override;

 protected:
  void Clicked() override;

 private:
  engine::Routine Load();

  bool enabledOnce_ = false;
  bool loading_ = false;
  engine::Handle<engine::Slider> slider_;
  engine::Handle<engine::Text> progressText_;
  std::shared_ptr<engine::AsyncOperation> async_;
};

}  // namespace vajeh
