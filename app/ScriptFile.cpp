/*
 * Loads a script into memory, checking the file's type before opening it and its size while
 * reading, and hands back either the text or a message naming the path.
 */
#include "app/ScriptFile.h"

#include <fstream>
#include <system_error>

namespace vajeh {

std::optional<std::string> ReadScriptFile(const std::filesystem::path& path, std::string& text) {
  namespace fs = std::filesystem;
  const std::string name = path.string();
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (!fs::exists(status)) return "cannot open " + name + ": there is no such file";
  if (fs::is_directory(status)) return "cannot read " + name + ": it is a folder, not a script file";
  if (!fs::is_regular_file(status)) return "cannot read " + name + ": it is not a regular file";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot open " + name;
  // Read one byte past the limit, so a file that grew after the check is caught too.
  text.assign(kLargestScript + 1, '\0');
  // A file shorter than the buffer sets the fail bit here, so only bad() counts as an error and
  // gcount() gives the real length.
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  if (in.bad()) return "cannot read " + name;
  text.resize(static_cast<size_t>(in.gcount()));
  // The buffer took over 4 MiB even for a tiny script.
  text.shrink_to_fit();
  if (text.size() > kLargestScript) {
    text.clear();
    return name + " is larger than " + std::to_string(kLargestScript >> 20) + " MiB, too large for a script";
  }
  return std::nullopt;
}

}  // namespace vajeh
