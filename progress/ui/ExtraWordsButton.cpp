/*
 * Animates a ring towards the fraction of the extra-words meter reported by GameManager. The event
 * handler only sets a start and a target through Animate; Update then moves the ring over
 * ringAnimDuration. The subscription is made once, survives disabling and is dropped in OnDestroy,
 * because its callback holds this object.
 */
#include "progress/ui/ExtraWordsButton.h"

#include <algorithm>

#include "engine/core/World.h"
#include "progress/GameManager.h"

namespace vajeh {

void ProgressRing::Show(float p) {
  // The first half turns while p goes from 0 to 0.5, the second after that: 0.25 gives 90 and 180
  // degrees, 0.75 gives 0 and 90.
  if (auto* a = firstHalf.get()) a->rect().localRotationZ = 180 - 180 * std::clamp(2 * p, 0.0f, 1.0f);
  if (auto* b = secondHalf.get()) b->rect().localRotationZ = 180 - 180 * std::clamp(2 * p - 1, 0.0f, 1.0f);
}

void ExtraWordsButton::OnEnable() {
  if (subscribed_) return;
  auto* gm = GameManager::Of(world());
  currentPercent_ = gm ? gm->ExtraWordsFraction() : 0;
  if (auto* ring = progressRing.get()) ring->Show(currentPercent_);
  startScale_ = RectT().localScale;
  if (gm) {
    subscription_ = gm->OnExtraWordFound.Connect([this] { OnExtraWordFound(); });
    subscribed_ = true;
  }
}

void ExtraWordsButton::OnDestroy() {
  if (auto* gm = GameManager::Of(world()); gm && subscribed_) gm->OnExtraWordFound.Disconnect(subscription_);
}

void ExtraWordsButton::OnExtraWordFound() {
  auto* gm = GameManager::Of(world());
  // The clamp turns a full or overfull meter into exactly 1, the value Update compares with to
  // start the run back.
  Animate(currentPercent_, std::clamp(gm ? gm->ExtraWordsFraction() : 0.0f, 0.0f, 1.0f));
}

void ExtraWordsButton::Animate(float from, float to) {
  prevPercent_ = from;
  currentPercent_ = to;
  isAnimating_ = true;
  timer_ = 0;
}

void ExtraWordsButton::Update() {
  if (!isAnimating_) return;
  timer_ += world().time().dt();
  float t = ringAnimDuration > 0 ? std::clamp(timer_ / ringAnimDuration, 0.0f, 1.0f) : 1.0f;
  if (auto* ring = progressRing.get()) ring->Show(prevPercent_ + t * (currentPercent_ - prevPercent_));
  if (timer_ < ringAnimDuration) return;
  isAnimating_ = false;
  // A full ring means the meter has just paid: run back down to what is left.
  if (currentPercent_ == 1) {
    auto* gm = GameManager::Of(world());
    Animate(1, gm ? gm->ExtraWordsFraction() : 0);
  }
}

void ExtraWordsButton::Pulse() {
  // A scale above the resting one means a pulse is under way; starting from it would make the
  // button grow further.
  if (RectT().localScale.x > startScale_.x) return;
  UIComponentBase::Pulse(RectT().localScale, pulseAmount, pulseForce, pulseAnimDuration);
}

}  // namespace vajeh
