#include "engine/net/WebUrl.h"

#include <memory>

#include "engine/net/CurlLibrary.h"

namespace engine {

namespace {
std::optional<std::string> Part(const CurlLibrary& curl, CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl.url_get(url, part, &text, 0) != CURLUE_OK) return std::nullopt;
  std::string copy(text);
  curl.free(text);
  return copy;
}
}  // namespace

std::optional<std::string> LogSafeUrl(std::string_view url) {
  const CurlLibrary* curl = LoadCurl();
  if (!curl) return std::nullopt;
  auto cleanup = [curl](CURLU* u) { curl->url_cleanup(u); };
  std::unique_ptr<CURLU, decltype(cleanup)> parsed(curl->url(), cleanup);
  if (!parsed) return std::nullopt;
  if (curl->url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
    return std::nullopt;
  }
  auto part = [&](CURLUPart which) { return Part(*curl, parsed.get(), which); };
  auto scheme = part(CURLUPART_SCHEME);
  auto host = part(CURLUPART_HOST);
  auto path = part(CURLUPART_PATH);
  if (!scheme || !host || !path || host->empty()) return std::nullopt;
  if (*scheme != "http" && *scheme != "https") return std::nullopt;
  std::string safe = *scheme + "://" + *host;
  if (auto port = part(CURLUPART_PORT)) safe += ":" + *port;
  return safe + *path;
}

}  // namespace engine
