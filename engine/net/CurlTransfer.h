#pragma once
// One GET on a libcurl easy handle: its options, its body buffer and the
// translation of libcurl's result into a WebResponse. Used by WebClient.

#include <curl/curl.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/CurlLibrary.h"
#include "engine/net/WebRequest.h"

namespace engine {

struct TransferSettings {
  std::string proxy;
  std::string caBundle;
  std::string userAgent;
  long connectTimeoutMs = 0;
  long totalTimeoutMs = 0;
  size_t maxBodyBytes = 0;
  bool followRedirects = false;
  std::vector<std::pair<std::string, std::string>> headers;
};

class CurlTransfer {
 public:
  CurlTransfer(const CurlLibrary& curl, std::shared_ptr<WebRequest::State> state);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;
  ~CurlTransfer();

  // Sets up the easy handle; false with the reason when the request cannot be sent.
  bool Configure(const std::string& url, const TransferSettings& settings, std::string& whyNot);
  CURL* easy() const { return easy_; }
  const std::shared_ptr<WebRequest::State>& state() const { return state_; }
  WebResponse Result(CURLcode code);

 private:
  static size_t OnBody(char* data, size_t size, size_t count, void* self);
  static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
  // Only a cancel finishes the request before its transfer has ended.
  bool cancelled() const { return state_->done; }

  const CurlLibrary& curl_;
  std::shared_ptr<WebRequest::State> state_;
  CURL* easy_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::array<char, CURL_ERROR_SIZE> errorText_{};
  std::string body_;
  size_t maxBodyBytes_ = 0;
  bool bodyTooLarge_ = false;
};

}  // namespace engine
