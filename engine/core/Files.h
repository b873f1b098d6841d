#pragma once
// File helpers. Writes that must survive a crash go through WriteFileAtomic.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Writes to a temporary file in the same folder, flushes and fsyncs it, renames
// it over `path` and fsyncs the folder. On failure the old file is untouched
// and the reason is returned.
std::optional<std::string> WriteFileAtomic(const std::filesystem::path& path, std::string_view data);
// The same, and the file that was replaced stays as `backup` (itself replaced
// atomically), so `path` exists at every moment once it has been written.
std::optional<std::string> WriteFileAtomic(const std::filesystem::path& path, std::string_view data,
                                           const std::filesystem::path& backup);

// Test seam: the next write operations fail as a full disk would.
struct FileFaults {
  static void FailWrites(bool fail);
  static void FailFsync(bool fail);
};

}  // namespace engine
