#pragma once
// The daily gift: once per UTC day the game opens a row of gift boxes when it
// starts; the box the player taps flies to the middle, opens and shows the gift,
// coins or hints, drawn from the configured list.

#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/StateReporter.h"
#include "engine/ui/Pointer.h"
#include "features/rewards/DailyGiftRules.h"
#include "framework/SingletonComponent.h"
#include "framework/save/ISaveable.h"
#include "framework/ui/Popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vajeh {

class ParticleBurst;

// A gift as drawn and credited: the entry, and what it paid.
struct PickedGift {
  GiftConfig info;
  int credited = 0;
};

class DailyGiftManager final : public SingletonComponent<DailyGiftManager>,
                               public ISaveable,
                               public engine::IStateReporter {
 public:
  bool debugShowPopup = false;  // development builds: the popup at every start
  bool developmentBuild = false;
  std::vector<GiftConfig> giftInfos;
  std::string popupId = "daily_gift";

  bool IsDue() const;
  // Draws and credits a gift and stamps today; nothing when no gift is due.
  std::optional<PickedGift> PickGift();
  rewards::GiftDay lastGiftTimestamp() const { return stamp_; }

  std::string SaveId() const override { return "daily_gift_manager"; }
  nlohmann::ordered_json Save() override;

  void Awake() override;
  void Start() override;
  void ReportState(nlohmann::ordered_json& state) const override;

 private:
  rewards::GiftDay stamp_{};
  std::optional<PickedGift> last_;
};

// One gift box: base, back wall and lid, and what rises out of it.
class GiftBox final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> giftBase, giftBaseBack, giftTop, giftContainer, giftLight;
  engine::Handle<engine::Image> giftImage;
  engine::Handle<engine::Text> giftAmountText;

  const engine::RectTransform& CoinMarker() const;
  // Shows the gift (art name, "icons/hint_letter") and its amount as the lid lifts.
  engine::Routine PlayOpenAnimation(std::string giftSprite, int giftAmount);
  // Closed again, where and as it was built.
  void ResetBox();

  void Awake() override;

 private:
  struct Resting {
    engine::GameObject* parent = nullptr;
    int siblingIndex = 0;
    engine::Vec2 position, scale{1, 1};
    float topY = 0, containerY = 0;
    engine::Color lightColor;
  };
  Resting resting_;
};

class DailyGiftPopup final : public Popup {
 public:
  std::vector<engine::Handle<GiftBox>> giftBoxes;
  engine::Handle<engine::GameObject> giftAnimMarker;
  engine::AnimationCurve giftAnimCurve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};  // eases in and out
  engine::Handle<engine::GameObject> giftShadow;
  engine::Handle<engine::GameObject> content;  // faded once a box is chosen
  engine::Handle<ParticleBurst> coinBurst;

  void OnGiftSelected(int index);
  engine::Routine AnimateGift(GiftBox& giftBox, PickedGift gift);
  bool chosen() const { return chosen_; }

 protected:
  void OnShowing(const std::any& inData) override;

 private:
  void SetBoxesInteractive(bool interactive);
  void Bounce(GiftBox& box, bool on);
  bool chosen_ = false;
};

// The button of one gift box.
class GiftBoxButton final : public engine::Component, public engine::IPointerClickHandler {
 public:
  int index = 0;
  bool interactable = true;
  void OnPointerClick(engine::PointerEventData& e) override;
};

}  // namespace vajeh
