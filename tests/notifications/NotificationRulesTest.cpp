#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "notifications/ComebackSeries.h"
#include "notifications/NotificationCodec.h"
#include "notifications/NotificationPicture.h"
#include "notifications/ReengagementSeries.h"
#include "tests/support/LogLines.h"
#include "tests/support/SaveTestSupport.h"

namespace vajeh::notifications {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;

engine::UtcTime At(const char* iso) { return *engine::ParseIso8601(iso); }

TEST(ComebackSeriesTest, TheExitTimeIsWholeSecondsAndTheRowsFollowItByTwoMinutesTo70Hours) {
  struct Case {
    const char* exit;
    int64_t seconds;
  };
  // The last one is past 2038, where 32 bits no longer hold the seconds.
  for (const Case& c : {Case{"2026-01-01T08:00:00.999Z", 1767254400}, Case{"1970-01-01T00:00:01.500Z", 1},
                        Case{"2040-06-01T12:00:00.001Z", 2222164800}}) {
    SCOPED_TRACE(c.exit);
    int64_t seconds = ExitSeconds(At(c.exit));
    EXPECT_EQ(seconds, c.seconds);
    std::vector<ComebackNotice> notices = ComebackNotices(seconds);
    ASSERT_EQ(notices.size(), 4u);
    const milliseconds delays[] = {minutes(2), hours(22), hours(46), hours(70)};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(notices[i].triggerMillis, seconds * 1000 + delays[i].count()) << i;
      EXPECT_EQ(notices[i].title, "Come Back!");
      EXPECT_EQ(notices[i].imageName, "notification_image");
    }
    EXPECT_EQ(notices[0].message, notices[1].message);
    EXPECT_EQ(notices[3].message, "We miss you! A special surprise awaits!");
  }
}

TEST(ReengagementSeriesTest, NineRowsOnTheirOwnChannelFromOneMinuteToSixtyDays) {
  const auto& rows = ReengagementRows();
  std::vector<int> delays;
  for (const auto& r : rows) delays.push_back(r.ScheduleTime);
  EXPECT_EQ(delays, (std::vector<int>{1, 65, 1440, 2880, 4320, 8640, 21600, 41760, 86400}));
  // Marks that an editor or a careless copy loses: the hamza above, the emoji
  // presentation selector, and the letters run together without a joiner.
  EXPECT_NE(rows[4].Title.find("\u0654"), std::string::npos);
  EXPECT_NE(rows[7].Title.find("\u2764\uFE0F"), std::string::npos);
  EXPECT_NE(rows[0].Body.find("آمادهایم"), std::string::npos);
  for (const auto& r : rows) EXPECT_EQ(r.Title.find("\u200C"), std::string::npos) << r.Title;

  platform::NotificationChannel channel = ReengagementChannel();
  EXPECT_EQ(channel.id, "scheduled_notifications_channel");
  EXPECT_EQ(channel.importance, platform::NotificationChannel::Importance::High);
  EXPECT_TRUE(channel.showBadge && channel.vibrate);
  EXPECT_EQ(channel.vibrationPattern, (std::vector<int>{0, 200, 100, 300}));
}

class NotificationPictureTest : public ::testing::Test {
 protected:
  PictureSource Source(std::string assets, bool android) {
    return {std::move(assets), dir.path(), android, [this](const std::string& path) -> std::optional<std::string> {
              reads.push_back(path);
              if (!packaged) return std::nullopt;
              return *packaged;
            }};
  }
  fs::path Copy() const { return dir.path() / kNotificationPicture; }

  testing::TempDir dir;
  std::optional<std::string> packaged = std::string("\xFF\xD8 a picture");
  std::vector<std::string> reads;
};

TEST_F(NotificationPictureTest, TheDesktopAndPackagedAssetsUseThePackagedPathAsItIs) {
  EXPECT_EQ(BigPicturePath(Source("/usr/share/vajeh/streaming", false)), "/usr/share/vajeh/streaming/picture ex.jpg");
  EXPECT_EQ(BigPicturePath(Source("jar:file:///data/app/base.apk!/assets", true)),
            "jar:file:///data/app/base.apk!/assets/picture ex.jpg");
  EXPECT_TRUE(reads.empty());
  EXPECT_FALSE(fs::exists(Copy()));
}

TEST_F(NotificationPictureTest, OnAndroidThePictureIsCopiedOnceAndTheCopyUsed) {
  EXPECT_EQ(BigPicturePath(Source("/sdcard/assets", true)), Copy().string());
  EXPECT_EQ(reads, std::vector<std::string>{"/sdcard/assets/picture ex.jpg"});
  EXPECT_EQ(*engine::ReadFile(Copy()), *packaged);
  EXPECT_EQ(BigPicturePath(Source("/sdcard/assets", true)), Copy().string());
  EXPECT_EQ(reads.size(), 1u) << "a copy that is there is not made again";
}

TEST_F(NotificationPictureTest, ACopyThatCouldNotBeMadeIsNeverUsed) {
  testing::LogLines log;
  packaged.reset();
  EXPECT_EQ(BigPicturePath(Source("/sdcard/assets", true)), "/sdcard/assets/picture ex.jpg");
  EXPECT_FALSE(fs::exists(Copy()));

  packaged = "bytes";
  engine::FileFaults::FailWrites(true);
  std::string path = BigPicturePath(Source("/sdcard/assets", true));
  engine::FileFaults::FailWrites(false);
  EXPECT_EQ(path, "/sdcard/assets/picture ex.jpg");
  EXPECT_FALSE(fs::exists(Copy())) << "no half-written copy is left to be found next time";
  EXPECT_EQ(fs::directory_iterator(dir.path()) == fs::directory_iterator(), true) << "nor a temporary file";
  EXPECT_EQ(log.Count("[ScheduledNotifications] cannot"), 2u);
}

TEST(NotificationCodecTest, StoredFormsOfTheSetting) {
  struct Case {
    const char* part;
    bool on;
    size_t problems;
  };
  const Case cases[] = {
      {R"({})", true, 0},
      {R"({"is_notification_on":true})", true, 0},
      {R"({"is_notification_on":false})", false, 0},
      {R"({"is_notification_on":0})", true, 1},
      {R"({"is_notification_on":"false"})", true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.part);
    std::vector<std::string> problems;
    EXPECT_EQ(DecodeNotificationSetting(nlohmann::ordered_json::parse(c.part), problems), c.on);
    EXPECT_EQ(problems.size(), c.problems);
  }
  for (bool on : {true, false}) {
    std::vector<std::string> problems;
    EXPECT_EQ(EncodeNotificationSetting(on).dump(),
              on ? R"({"is_notification_on":true})" : R"({"is_notification_on":false})");
    EXPECT_EQ(DecodeNotificationSetting(EncodeNotificationSetting(on), problems), on);
  }
}

}  // namespace
}  // namespace vajeh::notifications
