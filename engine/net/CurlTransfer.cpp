/*
 * Carries a single GET from settings to WebResponse. Configure checks the headers and sets the
 * options, libcurl then feeds OnBody and OnProgress while the transfer runs, and Result turns the
 * final code into a response. The easy handle holds pointers to this object, its error buffer and
 * its header list, so the object must stay in place until the handle is cleaned up. Cancelling
 * works through the shared request state, which both callbacks check.
 */
#include "engine/net/CurlTransfer.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace engine {

namespace {
// The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
// would end before it. A line break inside a header would start a new header line.
bool HasLineBreakOrNul(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

bool IsValidHeader(const std::string& name, const std::string& value) {
  return !name.empty() && name.find_first_of(": \t") == std::string::npos && !HasLineBreakOrNul(name) &&
         !HasLineBreakOrNul(value);
}

// "Name:" alone would tell libcurl to drop the header; "Name;" sends it empty.
std::string HeaderLine(const std::string& name, const std::string& value) {
  return value.empty() ? name + ";" : name + ": " + value;
}

WebError ErrorFor(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT: return WebError::ConnectFailed;
    case CURLE_OPERATION_TIMEDOUT: return WebError::TimedOut;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_USE_SSL_FAILED: return WebError::Tls;
    case CURLE_FILESIZE_EXCEEDED: return WebError::BodyTooLarge;
    case CURLE_PARTIAL_FILE: return WebError::TruncatedBody;
    // The address was checked to be http(s) before it was sent, so an unsupported
    // protocol can only come from a redirect.
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_UNSUPPORTED_PROTOCOL: return WebError::RedirectRefused;
    // This is how a non-zero return from OnProgress comes back.
    case CURLE_ABORTED_BY_CALLBACK: return WebError::Cancelled;
    default: return WebError::TransferFailed;
  }
}
}  // namespace

CurlTransfer::CurlTransfer(const CurlLibrary& curl, std::shared_ptr<WebRequest::State> state)
    : curl_(curl), state_(std::move(state)), easy_(curl.easy_init()) {}

CurlTransfer::~CurlTransfer() {
  // The handle goes first because it still refers to the header list, which libcurl does not copy.
  if (easy_) curl_.easy_cleanup(easy_);
  curl_.slist_free_all(headers_);
}

bool CurlTransfer::Configure(const std::string& url, const TransferSettings& settings, std::string& whyNot) {
  if (!easy_) {
    whyNot = "could not create a transfer";
    return false;
  }
  for (const auto& [name, value] : settings.headers) {
    if (!IsValidHeader(name, value)) {
      whyNot = "a header name or value is not allowed";
      return false;
    }
    // A failed append returns null and leaves the old list intact, so headers_ is replaced only on
    // success and the destructor can still free what was built.
    curl_slist* grown = curl_.slist_append(headers_, HeaderLine(name, value).c_str());
    if (!grown) {
      whyNot = "out of memory";
      return false;
    }
    headers_ = grown;
  }
  // With redirects off, a 302 counts as a completed transfer and Result reports it as HttpStatus.
  // With them on, at most three are followed, and only to https, although the first address may be
  // http.
  const long follow = settings.followRedirects ? 1L : 0L;
  maxBodyBytes_ = settings.maxBodyBytes;
  // Clamped because a size_t above the signed maximum would turn negative in curl_off_t.
  const auto bodyCap = static_cast<curl_off_t>(
      std::min<size_t>(settings.maxBodyBytes, static_cast<size_t>(std::numeric_limits<curl_off_t>::max())));
  CURLcode rc = CURLE_OK;
  // The first failure stays in rc and the remaining options are skipped. easy_setopt is variadic
  // and converts nothing, so each value must already have the type libcurl reads: long, curl_off_t
  // or a pointer.
  auto set = [&](CURLoption option, auto value) {
    if (rc == CURLE_OK) rc = curl_.easy_setopt(easy_, option, value);
  };
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_HTTPGET, 1L);
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(CURLOPT_FOLLOWLOCATION, follow);
  set(CURLOPT_MAXREDIRS, 3L);
  set(CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
  set(CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  if (!settings.caBundle.empty()) set(CURLOPT_CAINFO, settings.caBundle.c_str());
  // Proxies come from the options only: an empty one connects directly, and the
  // environment's proxy and no_proxy variables are ignored.
  set(CURLOPT_PROXY, settings.proxy.c_str());
  set(CURLOPT_NOPROXY, "");
  set(CURLOPT_USERAGENT, settings.userAgent.c_str());
  set(CURLOPT_HTTPHEADER, headers_);
  set(CURLOPT_MAXFILESIZE_LARGE, bodyCap);
  set(CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
  set(CURLOPT_WRITEDATA, static_cast<void*>(this));
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress);
  set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
  set(CURLOPT_ERRORBUFFER, errorText_.data());
  set(CURLOPT_PRIVATE, static_cast<void*>(this));
  if (rc != CURLE_OK) {
    whyNot = curl_.easy_strerror(rc);
    return false;
  }
  return true;
}

// The cap is counted here as well as announced to libcurl: a chunked body has
// no length to check up front.
size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
  auto& transfer = *static_cast<CurlTransfer*>(self);
  const size_t bytes = size * count;
  if (transfer.cancelled()) return 0;
  // Returning fewer bytes than were offered makes libcurl abort. The body never exceeds the cap,
  // so the subtraction cannot wrap, whereas adding the sizes could. With a cap of 1000 and 900
  // held, a chunk of 200 exceeds the 100 left and none of it is stored.
  if (bytes > transfer.maxBodyBytes_ - transfer.body_.size()) {
    transfer.bodyTooLarge_ = true;
    return 0;
  }
  transfer.body_.append(data, bytes);
  return bytes;
}

int CurlTransfer::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // libcurl also calls this while no data arrives, so a cancel takes hold on a stalled connection.
  return static_cast<CurlTransfer*>(self)->cancelled() ? 1 : 0;
}

// Call once, after the transfer has ended, since the body is moved out. The status stays 0 if no
// response came.
WebResponse CurlTransfer::Result(CURLcode code) {
  WebResponse response;
  long status = 0;
  curl_.easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  if (code == CURLE_OK) {
    response.body = std::move(body_);
    // A 404 keeps its body alongside the error, so the caller can still read what the server sent.
    if (status < 200 || status > 299) {
      response.error = WebError::HttpStatus;
      response.message = "HTTP " + std::to_string(status);
    }
    return response;
  }
  // The flag is checked first because a refusal in OnBody arrives as a write error, which ErrorFor
  // would report as TransferFailed.
  response.error = bodyTooLarge_ ? WebError::BodyTooLarge : ErrorFor(code);
  // libcurl does not fill the buffer for every failure, so the generic text for the code stands
  // in.
  std::string detail = errorText_[0] != '\0' ? errorText_.data() : curl_.easy_strerror(code);
  if (response.error == WebError::BodyTooLarge) {
    detail = "more than " + std::to_string(maxBodyBytes_) + " bytes";
  }
  response.message = std::string(WebErrorName(response.error)) + ": " + detail;
  return response;
}

}  // namespace engine
