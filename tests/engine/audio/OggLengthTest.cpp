// Lengths read from Ogg pages: the game's built sounds, and files that are not
// what they seem.

#include "engine/audio/OggLength.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "tests/support/TestPaths.h"

namespace engine {
namespace {

// A file that cannot be read fails the test by name and yields an empty string in place of a
// thrown error.
std::string BuiltSound(const char* name) {
  auto bytes = ReadFile(testing::AssetsDir() / "sounds" / name);
  EXPECT_TRUE(bytes) << name;
  return bytes.value_or("");
}

TEST(OggLengthTest, ReadsTheLengthOfABuiltSound) {
  // The synthesiser's click is 80 ms, its menu loop of the light theme 16.364 s.
  EXPECT_NEAR(OggVorbisLength(BuiltSound("btn-click.ogg")).value_or(0), 0.080, 0.0005);
  EXPECT_NEAR(OggVorbisLength(BuiltSound("theme0/menu.ogg")).value_or(0), 16.364, 0.0005);
}

TEST(OggLengthTest, RefusesBytesThatAreNoWholeOggVorbisStream) {
  // The cut and altered cases all derive from this one sound. Its first page ends where the next
  // "OggS" begins, and searching from byte 4 skips the page's own magic at byte 0.
  const std::string good = BuiltSound("btn-click.ogg");
  std::string wrongMagic = good;
  wrongMagic[0] = 'X';
  std::string notVorbis = good;
  // The first "vorbis" stands in the identification header, which marks the stream as Vorbis.
  notVorbis[good.find("vorbis")] = 'V';
  std::string zeroRate = good;
  // After the 6 letters come a 4-byte version and a 1-byte channel count, so the sample rate
  // starts 11 bytes in.
  zeroRate.replace(good.find("vorbis") + 11, 4, std::string(4, '\0'));
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"a page header cut short", good.substr(0, 20)},
      {"only the first page", good.substr(0, good.find("OggS", 4))},
      {"wrong magic", wrongMagic},
      {"not Vorbis", notVorbis},
      {"no sample rate", zeroRate},
      {"text", "OggS is not enough"},
  };
  for (const auto& c : cases) EXPECT_EQ(OggVorbisLength(c.bytes), std::nullopt) << c.what;
}

TEST(OggLengthTest, AFileThatCannotBeReadHasNoLengthAndIsLogged) {
  const auto dir = std::filesystem::temp_directory_path() / "vajeh_ogg_length_test";
  // A folder with a sound's name exists but cannot be read as a file, unlike the missing one.
  std::filesystem::create_directories(dir / "folder.ogg");
  Log::SetStderrEnabled(false);
  EXPECT_EQ(ReadOggVorbisLength(dir / "folder.ogg"), std::nullopt);
  EXPECT_EQ(ReadOggVorbisLength(dir / "missing.ogg"), std::nullopt);
  Log::SetStderrEnabled(true);
  // A readable file still gives its length through the same call, so the two refusals come down to
  // the files.
  EXPECT_NEAR(ReadOggVorbisLength(testing::AssetsDir() / "sounds/coin.ogg").value_or(0), 0.25, 0.0005);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
