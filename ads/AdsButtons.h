#pragma once
// The advert buttons of the menu and of the game screen. No advert grants a
// reward in this version: they give their press feedback and play their sound.

#include "engine/core/Handle.h"
#include "framework/ui/FeedbackButton.h"

namespace vajeh {

class RewardedVideoAds;

// Breathes, with the pointer handlers the other way round: a press puts it back
// at rest and the pointer leaving holds it small, so after a tap it stays small
// until the next press.
class GameAdsButton final : public FeedbackButton {
 public:
  GameAdsButton() { feedback = Feedback::Breathe; }
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 protected:
  void Clicked() override {}
};

// Shrinks while pressed; after a click it stays pressed only when it carries a
// rewarded advert.
class MenuAdsButton final : public FeedbackButton {
 public:
  engine::Handle<RewardedVideoAds> rewardedAds;
  void OnPointerClick(engine::PointerEventData& e) override;

 protected:
  void Clicked() override {}
};

}  // namespace vajeh
