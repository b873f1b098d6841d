#include "engine/net/WebUrl.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

namespace {
struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> Part(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
  std::string copy(text);
  curl_free(text);
  return copy;
}
}  // namespace

std::optional<std::string> LogSafeUrl(std::string_view url) {
  std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
  if (!parsed) return std::nullopt;
  if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  auto scheme = Part(parsed.get(), CURLUPART_SCHEME);
  auto host = Part(parsed.get(), CURLUPART_HOST);
  auto path = Part(parsed.get(), CURLUPART_PATH);
  if (!scheme || !host || !path || host->empty()) return std::nullopt;
  if (*scheme != "http" && *scheme != "https") return std::nullopt;
  std::string safe = *scheme + "://" + *host;
  if (auto port = Part(parsed.get(), CURLUPART_PORT)) safe += ":" + *port;
  return safe + *path;
}

}  // namespace engine
