#pragma once
// Reading a script file for a scripted run.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace vajeh {

// Far above any real script (a whole playthrough is a few thousand lines).
constexpr size_t kLargestScript = 4u << 20;

// Reads the script at `path` into `text`; returns why it cannot, or nothing. Only
// a regular file (or a link to one) of at most kLargestScript bytes is read:
// a folder, a device or a pipe is refused before it is opened.
std::optional<std::string> ReadScriptFile(const std::filesystem::path& path, std::string& text);

}  // namespace vajeh
