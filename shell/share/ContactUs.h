#pragma once
// Links out of the game: the store pages that take a review, and the game's
// channels and group in the two messengers. Each address is configuration; each
// opens through the platform's link opener, which logs a link nothing here can
// take (a store's own scheme on a desktop) and opens nothing.

#include <string>

#include "framework/ui/FeedbackButton.h"
#include "framework/ui/Popup.h"

namespace engine {
class World;
}

namespace vajeh {

// Opens `link`; false, logged under `tag`, when nothing took it.
bool OpenLink(engine::World& world, const std::string& link, const char* tag);

// Rates the game: opens the review page of the first store.
class ReviewButton final : public FeedbackButton {
 public:
  std::string reviewLink;

 protected:
  void Clicked() override;
};

class ContactUsPopup final : public Popup {
 public:
  std::string telegramChannelLink, telegramGroupLink, baleChannelLink, baleGroupLink;

  void TelegramChannel();
  void TelegramGroup();
  void BaleChannel();
  void BaleGroup();
};

// A link control: `type` 0 opens the Telegram group, 1 the Telegram channel, 2
// the channel in the second messenger; any other type does nothing.
class TelegramChannel final : public FeedbackButton {
 public:
  int type = 0;
  std::string telegramGroupLink, telegramChannelLink, baleChannelLink;

 protected:
  void Clicked() override;
};

}  // namespace vajeh
