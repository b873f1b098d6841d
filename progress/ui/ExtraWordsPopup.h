#pragma once
// The popup "extra_words": the meter's progress and reward and the extra words
// found in this level.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/ui/ObjectPool.h"
#include "framework/ui/Popup.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace vajeh {

class ExtraWordsPopup final : public Popup {
 public:
  engine::Handle<engine::Text> rewardAmountText;
  engine::Handle<engine::Slider> progressSlider;
  engine::Handle<engine::GameObject> noWordsContainer;
  engine::Handle<engine::GameObject> extraWordsListContainer;
  engine::Handle<engine::GameObject> extraWordsTextTemplate;
  engine::Handle<engine::Text> rewardProgressText;

  // The words as the list shows them, in order.
  std::vector<std::u16string> shownWords() const;

 protected:
  void Initialize() override;
  void OnShowing(const std::any& inData) override;

 private:
  std::unique_ptr<ObjectPool> extraWordsTextPool_;
};

}  // namespace vajeh
