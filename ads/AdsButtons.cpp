/*
 * Swaps one button's press and leave reactions; on the other, having a rewarded advert decides
 * whether a click leaves it pressed.
 */
#include "ads/AdsButtons.h"

#include "ads/RewardedVideoAds.h"

namespace vajeh {

void GameAdsButton::OnPointerDown(engine::PointerEventData& e) { FeedbackButton::OnPointerExit(e); }

void GameAdsButton::OnPointerExit(engine::PointerEventData& e) { FeedbackButton::OnPointerDown(e); }

void MenuAdsButton::OnPointerClick(engine::PointerEventData&) {
  PlaySound();
  SetTouch(static_cast<bool>(rewardedAds));
}

}  // namespace vajeh
