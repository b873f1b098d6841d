#include "notifications/ComebackSeries.h"

namespace vajeh::notifications {

using namespace std::chrono_literals;

namespace {

struct ComebackRow {
  std::chrono::milliseconds delay;
  const char* message;
};

constexpr const char* kWhile = "It's been a while! Check out what you've missed.";
const ComebackRow kRows[] = {
    {2min, kWhile},
    {22h, kWhile},
    {46h, "Still thinking about us? We have new things for you!"},
    {70h, "We miss you! A special surprise awaits!"},
};

}  // namespace

int64_t ExitSeconds(engine::UtcTime now) { return now.time_since_epoch().count() / 1000; }

std::vector<ComebackNotice> ComebackNotices(int64_t exitSeconds) {
  std::vector<ComebackNotice> notices;
  for (const ComebackRow& row : kRows) {
    notices.push_back({"Come Back!", row.message, exitSeconds * 1000 + row.delay.count(), "notification_image"});
  }
  return notices;
}

}  // namespace vajeh::notifications
