#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::atomic<bool> g_failWrites{false};
std::atomic<bool> g_failFsync{false};

std::string Reason(const char* what, const std::filesystem::path& path, int err) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

bool WriteAll(int fd, std::string_view data) {
  if (g_failWrites) {
    errno = ENOSPC;
    return false;
  }
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool Sync(int fd) {
  if (g_failFsync) {
    errno = EIO;
    return false;
  }
  return ::fsync(fd) == 0;
}

// The rest of a stream whose size is not known beforehand (a pipe, a file under /proc).
std::optional<std::string> ReadToEnd(std::ifstream& in) {
  std::ostringstream out;
  out << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return out.str();
}
}  // namespace

void FileFaults::FailWrites(bool fail) { g_failWrites = fail; }
void FileFaults::FailFsync(bool fail) { g_failFsync = fail; }

// A file of known size (the extra-words file is megabytes) is read in one piece.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::streamoff size = in.seekg(0, std::ios::end) ? static_cast<std::streamoff>(in.tellg()) : -1;
  in.clear();
  if (size <= 0 || !in.seekg(0)) {
    in.clear();
    return ReadToEnd(in);
  }
  std::string text(static_cast<size_t>(size), '\0');
  in.read(text.data(), size);
  if (in.bad()) return std::nullopt;
  text.resize(static_cast<size_t>(in.gcount()));  // the file may have shrunk meanwhile
  return text;
}

namespace {
// Points `backup` at the current content of `path` without ever removing `path`.
std::optional<std::string> KeepBackup(const std::filesystem::path& path, const std::filesystem::path& backup) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return std::nullopt;
  std::filesystem::path staging = backup;
  staging += ".tmp";
  std::filesystem::remove(staging, ec);
  if (::link(path.c_str(), staging.c_str()) != 0) {
    std::filesystem::copy_file(path, staging, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) return "cannot copy " + path.string() + " to " + staging.string() + ": " + ec.message();
  }
  if (::rename(staging.c_str(), backup.c_str()) != 0) {
    int err = errno;
    std::filesystem::remove(staging, ec);
    return Reason("cannot keep the backup", backup, err);
  }
  return std::nullopt;
}
}  // namespace

std::optional<std::string> WriteFileAtomic(const std::filesystem::path& path, std::string_view data) {
  return WriteFileAtomic(path, data, {});
}

std::optional<std::string> WriteFileAtomic(const std::filesystem::path& path, std::string_view data,
                                           const std::filesystem::path& backup) {
  std::filesystem::path dir = path.parent_path();
  if (dir.empty()) dir = ".";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string tmpl = (dir / ("." + path.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return Reason("cannot create a temporary file in", dir, errno);
  std::filesystem::path tmp(tmpl);
  auto fail = [&](const char* what) {
    int err = errno;
    ::close(fd);
    std::filesystem::remove(tmp, ec);
    return Reason(what, tmp, err);
  };
  if (!WriteAll(fd, data)) return fail("cannot write");
  if (!Sync(fd)) return fail("cannot flush");
  if (::fchmod(fd, 0644) != 0) return fail("cannot set the mode of");
  if (::close(fd) != 0) {
    int err = errno;
    std::filesystem::remove(tmp, ec);
    return Reason("cannot close", tmp, err);
  }
  if (!backup.empty()) {
    if (auto error = KeepBackup(path, backup)) {
      std::filesystem::remove(tmp, ec);
      return error;
    }
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    std::filesystem::remove(tmp, ec);
    return Reason("cannot replace", path, err);
  }
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    bool synced = Sync(dirFd);
    int err = errno;
    ::close(dirFd);
    if (!synced) return Reason("cannot flush the folder", dir, err);
  }
  return std::nullopt;
}

}  // namespace engine
