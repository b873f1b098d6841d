#include "platform/LinkOpener.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/World.h"
#include "platform/Vibration.h"
#include "tests/support/LogLines.h"

namespace vajeh::platform {
namespace {

namespace fs = std::filesystem;

TEST(LinkOpener, AcceptsAbsoluteAddressesOnly) {
  struct Case {
    const char* link;
    bool accepted;
  };
  const Case cases[] = {
      {"https://vajeh.example/download", true},
      {"market://details?id=ir.vajeh.game", true},
      {"sms:?body=%D8%B3%D9%84%D8%A7%D9%85", true},
      {"mailto:team@vajeh.example", true},
      {"x-store+v1.2:page", true},
      {"https://vajeh.example/%D9%88%D8%A7%DA%98%D9%87", true},
      {"", false},
      {"https", false},
      {"https:", false},
      {":path", false},
      {"-h", false},  // an option to the opening program
      {"--help=https://x", false},
      {"1x://host", false},
      {"/etc/passwd", false},
      {"https://vajeh.example/a b", false},
      {"https://vajeh.example/a\nb", false},
      {"https://vajeh.example/\tb", false},
      {"https://vajeh.example/\x7F", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsOpenableLink(c.link), c.accepted) << c.link;
}

TEST(LinkOpener, HandsOnAcceptedLinksAndTellsWhetherTheyWereTaken) {
  MemoryLinkOpener opener;
  EXPECT_TRUE(opener.Open("https://vajeh.example/download"));
  EXPECT_FALSE(opener.Open("--version"));
  opener.refuse = true;
  EXPECT_FALSE(opener.Open("https://vajeh.example/again"));
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://vajeh.example/download"});
}

TEST(LinkOpener, ASchemeWithoutAHandlerIsLoggedAndNotHandedOn) {
  struct Case {
    const char* link;
    bool opened;
  };
  const Case cases[] = {
      {"https://vajeh.example/channel", true},
      {"HTTP://vajeh.example/", true},  // schemes are compared in lower case
      {"mailto:team@vajeh.example", true},
      {"myket://comment?id=ir.vajeh.game", false},
      {"bazaar://details?id=ir.vajeh.game", false},
      {"sms:+989000000001?body=%D8%B3", false},
  };
  for (const Case& c : cases) {
    testing::LogLines log;
    MemoryLinkOpener opener;
    EXPECT_EQ(opener.Open(c.link), c.opened) << c.link;
    EXPECT_EQ(opener.opened.size(), c.opened ? 1u : 0u) << c.link;
    EXPECT_EQ(log.Count("[LinkOpener] no handler for " + LinkScheme(c.link) + ": links here"), c.opened ? 0u : 1u)
        << c.link;
  }
  MemoryLinkOpener phone;
  phone.handledSchemes.insert("sms");
  EXPECT_TRUE(phone.Open("sms:+989000000001?body=%D8%B3")) << "a platform that has one hands it on";
  EXPECT_EQ(LinkScheme("Sms:+98"), "sms");
}

TEST(LinkOpener, AWorldWithoutOneOpensNothing) {
  engine::World world{engine::WorldOptions::Seeded(1)};
  EXPECT_FALSE(LinkOpener::Of(world).Open("https://vajeh.example/download"));

  auto memory = std::make_shared<MemoryLinkOpener>();
  world.services().Set<LinkOpener>(memory);
  EXPECT_TRUE(LinkOpener::Of(world).Open("https://vajeh.example/download"));
  EXPECT_EQ(memory->opened.size(), 1u);
}

// A stand-in for xdg-open that writes down the arguments it was given.
class DesktopLinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vajeh-opener-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    program_ = dir_ / "fake-opener";
    std::ofstream(program_) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << (dir_ / "args.tmp").string()
                            << "'\nmv '" << (dir_ / "args.tmp").string() << "' '" << (dir_ / "args").string() << "'\n";
    fs::permissions(program_, fs::perms::owner_all);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // What the fake opener wrote, once it has run (bounded: only a hang reaches the limit).
  std::string ArgumentsSeen() const {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(dir_ / "args") && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::stringstream text;
    text << std::ifstream(dir_ / "args").rdbuf();
    return text.str();
  }

  fs::path dir_;
  fs::path program_;
};

TEST_F(DesktopLinkOpenerTest, RunsTheOpenerWithTheLinkAsItsOneArgumentAndNoShell) {
  DesktopLinkOpener opener(program_.string());
  const std::string pwned = (dir_ / "pwned").string();
  const std::string link = "https://vajeh.example/?a=1;touch${IFS}" + pwned + "&b=$(touch${IFS}" + pwned +
                           ")|touch${IFS}" + pwned + "`touch${IFS}" + pwned + "`";
  ASSERT_TRUE(opener.Open(link));
  EXPECT_EQ(ArgumentsSeen(), "1\n" + link + "\n");
  EXPECT_FALSE(fs::exists(pwned));
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (opener.running() > 0 && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(opener.running(), 0u);
}

TEST_F(DesktopLinkOpenerTest, SaysNoWhenTheOpenerCannotRun) {
  DesktopLinkOpener missing((dir_ / "no-such-opener").string());
  EXPECT_FALSE(missing.Open("https://vajeh.example/download"));
  EXPECT_EQ(missing.running(), 0u);

  DesktopLinkOpener opener(program_.string());
  EXPECT_FALSE(opener.Open("-h"));
  EXPECT_EQ(opener.running(), 0u);
}

TEST(Vibrator, ADesktopHasNoVibratorAndSaysSoForEveryBuzz) {
  testing::LogLines log;
  engine::World world{engine::WorldOptions::Seeded(1)};
  Vibrator& vibrator = Vibrator::Of(world);
  vibrator.Vibrate(50);
  vibrator.VibratePattern({0, 50});
  vibrator.Stop();
  EXPECT_EQ(log.Count("Vibrator service not found."), 2u);
}

}  // namespace
}  // namespace vajeh::platform
