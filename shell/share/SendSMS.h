#pragma once
// Sharing the game: the menu's share control (SendSMS), which pays a few coins
// on every press and hands the invitation to the share sheet, the SMS composer,
// the share tab that peeks in from the screen's edge (InviteFriends), and the
// short note that tells a desktop player the invitation is on the clipboard.
//
// State key "share": `presses` of the share control, `shares` handed on, the
// `lastOutcome` (offered, copied, failed), the `lastText` shared, whether the
// `confirmation` shows, and the `inviteTab` (`present`, `offset` from its place,
// `pressed`, `secsToNext`).

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/StateReporter.h"
#include "engine/ui/Pointer.h"
#include "framework/SingletonComponent.h"
#include "framework/ui/FeedbackButton.h"
#include "framework/ui/UIComponentBase.h"
#include "platform/Share.h"

namespace engine {
class Text;
}

namespace vajeh {

// Shown for a moment after the invitation went to the clipboard.
class ShareConfirmation final : public UIComponentBase {
 public:
  static constexpr float kFadeSeconds = 0.25f;
  float showSeconds = 2.5f;

  bool isShowing() const { return showing_; }
  void Show();
  void Awake() override;

 private:
  engine::Routine ShowRoutine();
  engine::RoutineId routine_ = 0;
  bool showing_ = false;
};

class InviteFriends;

class SendSMS final : public SingletonComponent<SendSMS>, public engine::IStateReporter {
 public:
  static constexpr float kShrinkStep = 0.0001f;
  static constexpr float kCoinDelay = 0.3f;

  int giftPriceAmount = 0;
  engine::Handle<engine::GameObject> thisContainer;  // where the coins fly from
  std::vector<std::string> sender_mobile_number_array;
  std::string sender_mobile_numner;  // the recipients of the next message
  std::string sms_body;
  std::string storePage;  // ends the invitation
  engine::Handle<ShareConfirmation> confirmation;
  engine::Handle<InviteFriends> inviteTab;

  // The invitation to the share sheet; on a desktop, to the clipboard with a note.
  void ShareQM();
  void sendSingleSMS();
  void sendMultipleSMS();
  // A press of the share control: coins on every press, whatever the share does.
  void Pressed();

  int presses() const { return presses_; }
  int shares() const { return shares_; }
  void ReportState(nlohmann::ordered_json& state) const override;

 private:
  int presses_ = 0;
  int attempts_ = 0;
  int shares_ = 0;
  platform::ShareOutcome lastOutcome_ = platform::ShareOutcome::Failed;
  std::string lastText_;
};

// The control on the share button: shrinks by fine steps while pressed, plays
// its sound, pays and shares.
class ShareButton final : public FeedbackButton {
 public:
  ShareButton() { shrinkStep = SendSMS::kShrinkStep; }

 protected:
  void Clicked() override;
};

// Opens the SMS composer with the recommendation to both configured numbers.
class SmsButton final : public FeedbackButton {
 protected:
  void Clicked() override;
};

// A share tab at the screen's edge, present in about half of the runs. It waits,
// slides 70 units out and back, and waits again; held, it stays out; a click
// shares (no coins).
class InviteFriends final : public UIComponentBase,
                            public engine::IPointerDownHandler,
                            public engine::IPointerExitHandler,
                            public engine::IPointerClickHandler {
 public:
  static constexpr float kSlide = 70;
  float moveAmount = 3;
  float secsToNext = 3;
  bool isup = true;
  bool moveRight = false;  // waits of 3 to 6 seconds instead of 1 to 3
  std::string soundId = "btn-click";

  bool pressed() const { return pressed_; }
  // How far it is from its place (0 at rest, -70 fully out).
  float offset() const;

  void OnEnable() override;
  void Update() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;
  void OnPointerClick(engine::PointerEventData& e) override;

 private:
  void HoldOut();

  bool enabledOnce_ = false;
  bool pressed_ = false;
  engine::Vec2 restingPosition_{};
};

}  // namespace vajeh
