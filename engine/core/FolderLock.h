#pragma once
// An advisory lock on a folder (flock on a lock file inside it), held while the
// object lives: two copies of the game on one data folder would replace each
// other's saves and backups. The lock goes with the process, even on a crash.

#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class State {
    Held,        // this process holds the folder
    Busy,        // another process holds it
    Unavailable  // no lock could be taken (the folder cannot be written, ...)
  };

  static FolderLock Take(const std::filesystem::path& folder);

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  State state() const { return state_; }
  const std::string& error() const { return error_; }  // why it is not Held

 private:
  FolderLock(int fd, State state, std::string error) : fd_(fd), state_(state), error_(std::move(error)) {}

  int fd_;
  State state_;
  std::string error_;
};

}  // namespace engine
