#pragma once
// The store: an offline shop with no real payment. It sells bundles of hints for
// the game's coins and points at the ways the game gives coins: the lucky wheel,
// the daily gift, the extra words and finished packs. The heart and theme
// controls open it when the coins or the adverts cannot help.

#include <array>
#include <optional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/StateReporter.h"
#include "features/hearts/HeartPopup.h"
#include "features/rewards/Sway.h"
#include "framework/ui/Popup.h"
#include "progress/RewardConfig.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace vajeh {

class GameManager;

// Buys the bundle when the coins pay for it: the price is taken and the hints added.
bool BuyBundle(GameManager& gm, const StoreBundleConfig& bundle);

class StorePopup final : public Popup, public engine::IStateReporter {
 public:
  // Banners for adverts and for buying them away; the game has no adverts, so
  // both stay hidden.
  engine::Handle<engine::GameObject> adsBanner, noAdsBanner;

  void OnEnable() override;
  void ReportState(nlohmann::ordered_json& state) const override;

 private:
  bool enabledOnce_ = false;
};

// One bundle of the store: dimmed while the coins do not reach its price.
class StoreBundleButton final : public HeartPopupButton {
 public:
  StoreBundleButton() { shrinks = false; }
  StoreBundleConfig bundle;
  engine::Handle<engine::Graphic> face;
  engine::Color activeColor = engine::Color::White(), inactiveColor{0.6f, 0.6f, 0.6f, 1};

  bool affordable() const;
  void Update() override;

 protected:
  void Clicked() override;

 private:
  int shown_ = -1;  // the look last shown: 1 affordable, 0 not
};

// A way to earn coins: leaves the store for it, and says when it is ready.
class StoreLink final : public HeartPopupButton {
 public:
  StoreLink() { shrinks = false; }
  enum class Target { LuckyWheel, DailyGift, ExtraWords, Packs };
  Target target = Target::LuckyWheel;
  engine::Handle<engine::Text> status;

  // Whether the way can be taken now (the wheel and the gift wait their turn).
  bool ready() const;
  void Update() override;

 protected:
  void Clicked() override;

 private:
  std::u16string StatusText() const;
  std::array<long long, 4> StatusKey(bool open) const;

  std::optional<std::array<long long, 4>> statusKey_;
  void StartPlaying();
};

// Keeps the store's gold moving: it grows and turns a little one way, then the other.
class StoreGoldShine final : public engine::Component {
 public:
  static constexpr float kScaleStep = 0.001f;
  static constexpr float kTurnStep = 0.2f;  // degrees per physics step
  static constexpr float kCountRate = 0.5f;

  void Start() override;
  void FixedUpdate() override;
  const rewards::Sway& sway() const { return sway_; }

 private:
  rewards::Sway sway_;
};

}  // namespace vajeh
