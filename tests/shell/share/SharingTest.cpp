// The share control, the share tab, the SMS composer, the review and messenger
// links and the vibration calls, in a game scene without a board.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/Clipboard.h"
#include "platform/LinkOpener.h"
#include "platform/Vibration.h"
#include "shell/share/ContactUs.h"
#include "shell/share/Invitation.h"
#include "shell/share/SendSMS.h"
#include "shell/share/Vibration.h"
#include "tests/progress/GameManagerFixture.h"

namespace vajeh {
namespace {

using engine::GameObject;

class SharingTest : public testing::GameManagerFixture {
 protected:
  void SetUp() override {
    services = [this](engine::World& w) {
      w.services().Set<platform::Clipboard>(clipboard);
      w.services().Set<platform::LinkOpener>(links);
      w.services().Set<platform::Vibrator>(vibrator);
    };
    Build();
  }
  SendSMS& Sender() {
    GameObject& o = world->CreateObject("share", world->Find("Canvas/main"));
    o.SetActive(false);
    o.AddComponent<ShareButton>();
    auto& sender = o.AddComponent<SendSMS>();
    sender.giftPriceAmount = 5;
    sender.storePage = "https://vajeh.example/download";
    sender.sender_mobile_number_array = {"+15555550101", "+15555550102"};
    sender.sms_body = "سلام";
    GameObject& note = world->CreateObject("note", world->Find("Canvas"));
    sender.confirmation = &note.AddComponent<ShareConfirmation>();
    o.SetActive(true);
    return sender;
  }
  nlohmann::ordered_json State() {
    nlohmann::ordered_json state;
    SendSMS::Of(*world)->ReportState(state);
    return state["share"];
  }
  void Step(double dt = 1.0 / 60) { world->Step(dt); }

  std::shared_ptr<platform::MemoryClipboard> clipboard = std::make_shared<platform::MemoryClipboard>();
  std::shared_ptr<platform::MemoryLinkOpener> links = std::make_shared<platform::MemoryLinkOpener>();
  std::shared_ptr<platform::MemoryVibrator> vibrator = std::make_shared<platform::MemoryVibrator>();
  engine::PointerEventData e;
};

TEST_F(SharingTest, EachPressOfTheShareControlPaysAndCopiesTheInvitation) {
  SendSMS& sender = Sender();
  const int start = gm().progress.NumCoins;
  auto* button = sender.gameObject().GetComponent<ShareButton>();
  for (int press = 1; press <= 2; ++press) {
    button->OnPointerClick(e);
    EXPECT_EQ(gm().progress.NumCoins, start + 5 * press);
    EXPECT_EQ(clipboard->copies, press);
  }
  EXPECT_EQ(clipboard->text, share::Invitation("https://vajeh.example/download").text);
  EXPECT_EQ(coins.calls.back(),
            "fly " + std::to_string(start + 5) + ">" + std::to_string(start + 10) + " force 100 after 3/10");
  EXPECT_EQ(State()["presses"], 2);
  EXPECT_EQ(State()["shares"], 2);
  EXPECT_EQ(State()["lastOutcome"], "copied");
  EXPECT_TRUE(State()["confirmation"]) << "the note that says so";
  Wait(3);
  EXPECT_FALSE(State()["confirmation"]) << "and only for a moment";

  clipboard->refuse = true;
  button->OnPointerClick(e);
  EXPECT_EQ(gm().progress.NumCoins, start + 15) << "the coins are paid whatever the share does";
  EXPECT_EQ(State()["lastOutcome"], "failed");
  EXPECT_EQ(State()["shares"], 2);
  EXPECT_FALSE(State()["confirmation"]);
}

TEST_F(SharingTest, WhilePressedTheShareControlShrinksByFineSteps) {
  SendSMS& sender = Sender();
  auto* button = sender.gameObject().GetComponent<ShareButton>();
  button->OnPointerDown(e);
  Step();
  const float x = sender.gameObject().rect().localScale.x;
  EXPECT_LE(x, 0.8f);
  EXPECT_GT(x, 0.8f - 0.0001f);
  button->OnPointerExit(e);
  EXPECT_EQ(sender.gameObject().rect().localScale, (engine::Vec2{1, 1}));
}

TEST_F(SharingTest, TheSmsComposerOpensAsALinkOrIsLoggedWhereNothingTakesIt) {
  SendSMS& sender = Sender();
  sender.sendSingleSMS();
  EXPECT_TRUE(links->opened.empty()) << "a desktop has no handler for sms:";
  links->handledSchemes.insert("sms");
  sender.sendSingleSMS();
  sender.sendMultipleSMS();
  EXPECT_EQ(links->opened, (std::vector<std::string>{"sms:?body=%D8%B3%D9%84%D8%A7%D9%85",
                                                     "sms:+15555550101;+15555550102;?body=%D8%B3%D9%84%D8%A7%D9%85"}));
}

TEST_F(SharingTest, TheShareTabIsThereInAboutHalfOfTheRuns) {
  int present = 0;
  constexpr int kRuns = 200;
  for (uint64_t seed = 1; seed <= kRuns; ++seed) {
    engine::World w{engine::WorldOptions::Seeded(seed)};
    w.CreateObject("tab").AddComponent<InviteFriends>();
    w.Step(1.0 / 60);
    present += w.FindComponents<InviteFriends>().empty() ? 0 : 1;
  }
  EXPECT_GT(present, kRuns * 4 / 10);
  EXPECT_LT(present, kRuns * 6 / 10);
}

TEST_F(SharingTest, TheShareTabWaitsPeeksOutAndBackAndStaysPutWhileHeld) {
  SendSMS& sender = Sender();
  // A tab is made until one stays: each is gone in about half of the runs.
  InviteFriends* tab = nullptr;
  for (int i = 0; i < 40 && !tab; ++i) {
    auto& made = world->CreateObject("tab", world->Find("Canvas/main")).AddComponent<InviteFriends>();
    Step(0.1);
    if (!world->FindComponents<InviteFriends>().empty()) tab = &made;
  }
  ASSERT_NE(tab, nullptr);
  sender.inviteTab = tab;
  const int start = gm().progress.NumCoins;
  tab->gameObject().rect().anchoredPosition = {};  // its place
  float lowest = 0;
  double waited = 0;
  while (tab->offset() == 0 && waited < 5) {
    Step(0.1);
    waited += 0.1;
  }
  EXPECT_NEAR(waited, 2.9, 0.11) << "the first peek comes 3 seconds after it was enabled";
  for (int i = 0; i < 60; ++i) {
    Step(0.1);
    lowest = std::min(lowest, tab->offset());
    if (tab->offset() == 0) break;
  }
  EXPECT_EQ(lowest, -72) << "out past 70 units in steps of 3";
  EXPECT_EQ(tab->offset(), 0) << "and back";
  EXPECT_GE(tab->secsToNext, 1);
  EXPECT_LE(tab->secsToNext, 3);

  tab->OnPointerDown(e);
  EXPECT_EQ(tab->offset(), -70);
  Wait(5);
  EXPECT_EQ(tab->offset(), -70) << "held, it does not move";
  tab->OnPointerClick(e);
  EXPECT_EQ(clipboard->copies, 1);
  EXPECT_EQ(gm().progress.NumCoins, start) << "the tab shares without paying";
  tab->OnPointerExit(e);
  EXPECT_EQ(tab->offset(), 0);
  EXPECT_FALSE(tab->pressed());
}

TEST_F(SharingTest, ReviewAndMessengerLinksOpenTheirConfiguredAddresses) {
  GameObject& popupObject = world->CreateObject("contact", world->Find("Canvas"));
  auto& contact = popupObject.AddComponent<ContactUsPopup>();
  contact.telegramChannelLink = "https://vajeh.example/t/channel";
  contact.telegramGroupLink = "https://vajeh.example/t/group";
  contact.baleChannelLink = "https://vajeh.example/b/channel";
  contact.baleGroupLink = contact.telegramChannelLink;  // the configuration's default
  contact.TelegramChannel();
  contact.TelegramGroup();
  contact.BaleChannel();
  contact.BaleGroup();
  EXPECT_EQ(links->opened,
            (std::vector<std::string>{"https://vajeh.example/t/channel", "https://vajeh.example/t/group",
                                      "https://vajeh.example/b/channel", "https://vajeh.example/t/channel"}));

  links->opened.clear();
  for (int type : {0, 1, 2, 3, -1}) {
    GameObject& o = world->CreateObject("link", world->Find("Canvas"));
    auto& control = o.AddComponent<TelegramChannel>();
    control.type = type;
    control.telegramGroupLink = "https://vajeh.example/t/group";
    control.telegramChannelLink = "https://vajeh.example/t/channel";
    control.baleChannelLink = "https://vajeh.example/b/channel";
    control.OnPointerClick(e);
  }
  EXPECT_EQ(links->opened, (std::vector<std::string>{"https://vajeh.example/t/group", "https://vajeh.example/t/channel",
                                                     "https://vajeh.example/b/channel"}))
      << "other types open nothing";

  links->opened.clear();
  auto& review = world->CreateObject("review", world->Find("Canvas")).AddComponent<ReviewButton>();
  review.reviewLink = "myket://comment?id=ir.vajeh";
  review.OnPointerClick(e);
  EXPECT_TRUE(links->opened.empty()) << "a store's own scheme has no handler on a desktop: logged, nothing opens";
  links->handledSchemes.insert("myket");
  review.OnPointerClick(e);
  EXPECT_EQ(links->opened, std::vector<std::string>{"myket://comment?id=ir.vajeh"});
}

TEST_F(SharingTest, TheVibrationCallsReachTheVibrator) {
  auto& vibration = world->CreateObject("vibration").AddComponent<Vibration>();
  vibration.VibrateForGivenDuration(120);
  vibration.CustomVibrate({0, 50, 100, 50});
  vibration.StopVibrate();
  EXPECT_EQ(vibrator->calls, (std::vector<std::string>{"vibrate 120", "pattern 0 50 100 50", "stop"}));
  EXPECT_EQ(Vibration::Of(*world), &vibration);
}

}  // namespace
}  // namespace vajeh
