/*
 * Opens the lock file and tries for an exclusive flock without waiting; the open descriptor
 * carries the lock, so the destructor gives it up simply by closing.
 */
#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

FolderLock FolderLock::Take(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / ".lock";
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return {-1, State::Unavailable, "cannot open " + file.string() + ": " + std::strerror(errno)};
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    // The close below may overwrite errno, so the reason is saved before it.
    int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return {-1, State::Busy, folder.string() + " is in use by another copy of the game"};
    return {-1, State::Unavailable, "cannot lock " + file.string() + ": " + std::strerror(err)};
  }
  return {fd, State::Held, {}};
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
