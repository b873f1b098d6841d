#include "shell/share/ContactUs.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/LinkOpener.h"

namespace vajeh {

bool OpenLink(engine::World& world, const std::string& link, const char* tag) {
  if (platform::LinkOpener::Of(world).Open(link)) return true;
  engine::Log::Warning(std::string("[") + tag + "] nothing here opens " + link);
  return false;
}

void ReviewButton::Clicked() { OpenLink(world(), reviewLink, "ReviewButton"); }

void ContactUsPopup::TelegramChannel() { OpenLink(world(), telegramChannelLink, "ContactUsPopup"); }
void ContactUsPopup::TelegramGroup() { OpenLink(world(), telegramGroupLink, "ContactUsPopup"); }
void ContactUsPopup::BaleChannel() { OpenLink(world(), baleChannelLink, "ContactUsPopup"); }
void ContactUsPopup::BaleGroup() { OpenLink(world(), baleGroupLink, "ContactUsPopup"); }

void TelegramChannel::Clicked() {
  switch (type) {
    case 0: OpenLink(world(), telegramGroupLink, "TelegramChannel"); break;
    case 1: OpenLink(world(), telegramChannelLink, "TelegramChannel"); break;
    case 2: OpenLink(world(), baleChannelLink, "TelegramChannel"); break;
    default: break;
  }
}

}  // namespace vajeh
