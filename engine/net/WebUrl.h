#pragma once
// Addresses as the web client accepts and logs them.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// "scheme://host[:port]/path" of an http or https address: no user name or
// password, no query string, no fragment, so that keys passed there never reach
// the log. nullopt for anything that is not an http(s) address (and when libcurl,
// which reads it, cannot be loaded).
std::optional<std::string> LogSafeUrl(std::string_view url);

}  // namespace engine
