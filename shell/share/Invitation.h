#pragma once
// The texts and addresses that take the player to other applications: the
// invitation a share hands on and the SMS composer's address.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Share.h"

namespace vajeh::share {

// The invitation: its subject, its text followed by two line breaks and the
// game's store page, and the title of a phone's chooser.
platform::ShareRequest Invitation(std::string_view storePage);

// Every byte but the unreserved letters, digits and "-._~" as %XX.
std::string PercentEncode(std::string_view text);

// "sms:" + recipients + "?body=" + the body, percent-encoded.
std::string SmsAddress(std::string_view recipients, std::string_view body);
// The recipients of a message to several numbers: each followed by ";".
std::string SmsRecipients(const std::vector<std::string>& numbers);

}  // namespace vajeh::share
