/*
 * Opens libcurl at run time and fills one table of function pointers that the web code calls
 * through. LoadCurl runs Load a single time and keeps its outcome, so callers share either the
 * complete, initialised table or null.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kLibraryFile = "libcurl.so.4";

// The pointer type is deduced from the table field, which takes it from curl's own header, so the
// cast matches the declared signature.
template <class Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  if (!function) Log::Error(std::string("[WebClient] ") + kLibraryFile + " has no " + name);
  return function != nullptr;
}

const CurlLibrary* Load() {
  void* library = ::dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);  // kept for the rest of the run
  if (!library) {
    const char* why = ::dlerror();
    Log::Error(std::string("[WebClient] cannot load ") + kLibraryFile + ": " + (why ? why : "unknown error"));
    return nullptr;
  }
  static CurlLibrary curl;
  // The chain stops at the first missing name, so one error is logged and the later fields stay
  // null; such a table is never handed out.
  const bool found =
      Find(library, "curl_global_init", curl.global_init) && Find(library, "curl_easy_init", curl.easy_init) &&
      Find(library, "curl_easy_cleanup", curl.easy_cleanup) && Find(library, "curl_easy_setopt", curl.easy_setopt) &&
      Find(library, "curl_easy_getinfo", curl.easy_getinfo) &&
      Find(library, "curl_easy_strerror", curl.easy_strerror) &&
      Find(library, "curl_slist_append", curl.slist_append) &&
      Find(library, "curl_slist_free_all", curl.slist_free_all) && Find(library, "curl_multi_init", curl.multi_init) &&
      Find(library, "curl_multi_cleanup", curl.multi_cleanup) &&
      Find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
      Find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
      Find(library, "curl_multi_perform", curl.multi_perform) &&
      Find(library, "curl_multi_info_read", curl.multi_info_read) &&
      Find(library, "curl_multi_poll", curl.multi_poll) && Find(library, "curl_url", curl.url) &&
      Find(library, "curl_url_cleanup", curl.url_cleanup) && Find(library, "curl_url_set", curl.url_set) &&
      Find(library, "curl_url_get", curl.url_get) && Find(library, "curl_free", curl.free);
  if (!found) return nullptr;
  // Has to succeed before any other libcurl call, hence before the table is returned.
  if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    Log::Error("[WebClient] libcurl could not be set up");
    return nullptr;
  }
  return &curl;
}
}  // namespace

const CurlLibrary* LoadCurl() {
  // Threads that arrive during the first load wait for it. A failure is remembered too: null is
  // returned for the rest of the run, with no second try.
  static std::once_flag once;
  static const CurlLibrary* curl = nullptr;
  std::call_once(once, [] { curl = Load(); });
  return curl;
}

}  // namespace engine
