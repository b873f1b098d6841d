#pragma once
// Keeps SIGPIPE from ending the program while libcurl writes to a socket that the
// other side has closed. libcurl's own guard is off (CURLOPT_NOSIGNAL, needed for
// its threaded resolver) and TLS writes can raise the signal, so while a guard
// lives SIGPIPE is blocked on this thread, and any it raised is drained before
// the thread's mask is restored. A SIGPIPE already pending before is left alone.

#include <csignal>

namespace engine {

class SigpipeGuard {
 public:
  SigpipeGuard();
  SigpipeGuard(const SigpipeGuard&) = delete;
  SigpipeGuard& operator=(const SigpipeGuard&) = delete;
  ~SigpipeGuard();

 private:
  sigset_t previousMask_{};
  bool wasPending_ = false;
};

}  // namespace engine
