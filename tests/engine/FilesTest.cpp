#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

TEST(ReadFile, ReadsEveryByteOfFilesOfKnownAndUnknownSize) {
  const auto dir = std::filesystem::temp_directory_path() / "vajeh_read_file_test";
  std::filesystem::create_directories(dir);
  const std::string bytes = std::string("one\0two\r\n", 9) + std::string(300000, 'x') + "\xff";
  std::ofstream(dir / "binary", std::ios::binary) << bytes;
  std::ofstream(dir / "empty").close();

  EXPECT_EQ(ReadFile(dir / "binary"), bytes);
  EXPECT_EQ(ReadFile(dir / "empty"), "");
  EXPECT_EQ(ReadFile(dir / "missing"), std::nullopt);
  // Files under /proc state no size: they are read as their bytes come.
  auto status = ReadFile("/proc/self/status");
  ASSERT_TRUE(status);
  EXPECT_TRUE(status->starts_with("Name:"));
  EXPECT_NE(status->find("\nPid:"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
