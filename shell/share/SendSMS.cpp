#include "shell/share/SendSMS.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ui/SoundManager.h"
#include "framework/ui/UIAnimation.h"
#include "platform/LinkOpener.h"
#include "progress/GameManager.h"
#include "shell/share/Invitation.h"

namespace vajeh {

namespace {
const char* OutcomeName(platform::ShareOutcome outcome) {
  switch (outcome) {
    case platform::ShareOutcome::Offered: return "offered";
    case platform::ShareOutcome::Copied: return "copied";
    case platform::ShareOutcome::Failed: return "failed";
  }
  return "failed";
}
}  // namespace

// ---------------------------------------------------------------------------
// ShareConfirmation
// ---------------------------------------------------------------------------
void ShareConfirmation::Awake() { CG().alpha = 0; }

void ShareConfirmation::Show() {
  if (routine_) StopRoutine(routine_);
  routine_ = StartRoutine(ShowRoutine());
}

engine::Routine ShareConfirmation::ShowRoutine() {
  showing_ = true;
  UIAnimation& in = UIAnimation::Alpha(gameObject(), 1, kFadeSeconds);
  in.style = UIAnimation::Style::EaseOut;
  in.Play();
  co_await engine::WaitSeconds(showSeconds);
  UIAnimation& out = UIAnimation::Alpha(gameObject(), 0, kFadeSeconds);
  out.style = UIAnimation::Style::EaseOut;
  out.Play();
  co_await engine::WaitSeconds(kFadeSeconds);
  showing_ = false;
  routine_ = 0;
}

// ---------------------------------------------------------------------------
// SendSMS
// ---------------------------------------------------------------------------
void SendSMS::ShareQM() {
  const platform::ShareRequest invitation = share::Invitation(storePage);
  ++attempts_;
  lastOutcome_ = platform::ShareSheet::Of(world()).Share(invitation);
  lastText_ = invitation.text;
  if (lastOutcome_ == platform::ShareOutcome::Failed) {
    engine::Log::Warning("[SendSMS] the invitation could not be shared");
    return;
  }
  ++shares_;
  if (lastOutcome_ == platform::ShareOutcome::Copied) {
    if (auto* note = confirmation.get()) note->Show();
  }
}

void SendSMS::sendSingleSMS() {
  if (!platform::LinkOpener::Of(world()).Open(share::SmsAddress(sender_mobile_numner, sms_body))) {
    engine::Log::Warning("[SendSMS] the message composer could not be opened");
  }
}

void SendSMS::sendMultipleSMS() {
  sender_mobile_numner = share::SmsRecipients(sender_mobile_number_array);
  sendSingleSMS();
}

void SendSMS::Pressed() {
  ++presses_;
  if (auto* gm = GameManager::Of(world())) {
    const engine::GameObject* from = thisContainer.get();
    gm->AddCoinsAnimate(giftPriceAmount, from ? from->rect() : gameObject().rect(), kCoinDelay);
  }
  ShareQM();
}

void SendSMS::ReportState(nlohmann::ordered_json& state) const {
  nlohmann::ordered_json tab = {{"present", false}};
  if (const InviteFriends* invite = inviteTab.get()) {
    tab = {{"present", true},
           {"offset", invite->offset()},
           {"pressed", invite->pressed()},
           {"secsToNext", invite->secsToNext}};
  }
  const ShareConfirmation* note = confirmation.get();
  state["share"] = {{"presses", presses_},
                    {"shares", shares_},
                    {"lastOutcome", attempts_ ? nlohmann::ordered_json(OutcomeName(lastOutcome_)) : nullptr},
                    {"lastText", lastText_},
                    {"confirmation", note && note->isShowing()},
                    {"inviteTab", tab}};
}

void ShareButton::Clicked() {
  if (auto* sender = SendSMS::Of(world())) sender->Pressed();
}

void SmsButton::Clicked() {
  if (auto* sender = SendSMS::Of(world())) sender->sendMultipleSMS();
}

// ---------------------------------------------------------------------------
// InviteFriends
// ---------------------------------------------------------------------------
void InviteFriends::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  restingPosition_ = RectT().anchoredPosition;
  moveAmount = 3;
  secsToNext = 3;
  isup = true;
  // Half of the runs go without it, so that it stays a surprise.
  if (world().random().Range(0, 1000) < 500) world().Destroy(&gameObject());
}

float InviteFriends::offset() const { return RectT().anchoredPosition.x - restingPosition_.x; }

void InviteFriends::Update() {
  secsToNext -= world().time().dt();
  if (secsToNext > 0 || pressed_) return;
  RectT().anchoredPosition.x += isup ? -moveAmount : moveAmount;
  const float x = offset();
  if (x >= 0) {
    isup = true;
    secsToNext = moveRight ? world().random().Range(3.0f, 6.0f) : world().random().Range(1.0f, 3.0f);
  } else if (x <= -kSlide) {
    isup = false;
  }
}

void InviteFriends::HoldOut() {
  RectT().anchoredPosition = {restingPosition_.x - kSlide, restingPosition_.y};
  pressed_ = true;
}

void InviteFriends::OnPointerDown(engine::PointerEventData&) { HoldOut(); }

void InviteFriends::OnPointerExit(engine::PointerEventData&) {
  RectT().anchoredPosition = restingPosition_;
  pressed_ = false;
}

void InviteFriends::OnPointerClick(engine::PointerEventData&) {
  HoldOut();
  if (auto* sounds = SoundManager::Of(world())) sounds->Play(soundId);
  if (auto* sender = SendSMS::Of(world())) sender->ShareQM();
}

}  // namespace vajeh
