#include "engine/net/SigpipeGuard.h"

#include <pthread.h>

#include <cerrno>
#include <ctime>

namespace engine {

namespace {
sigset_t PipeSignal() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  return set;
}

bool PipePending() {
  sigset_t pending;
  sigemptyset(&pending);
  return sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
}
}  // namespace

SigpipeGuard::SigpipeGuard() {
  wasPending_ = PipePending();
  const sigset_t pipe = PipeSignal();
  pthread_sigmask(SIG_BLOCK, &pipe, &previousMask_);
}

SigpipeGuard::~SigpipeGuard() {
  if (!wasPending_ && PipePending()) {
    const sigset_t pipe = PipeSignal();
    const timespec noWait{0, 0};
    while (sigtimedwait(&pipe, nullptr, &noWait) == -1 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

}  // namespace engine
