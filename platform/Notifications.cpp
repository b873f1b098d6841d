#include "platform/Notifications.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace vajeh::platform {
namespace {

// Stand-ins for a platform without the facility: they say so and schedule nothing.
class AbsentNotificationCentre final : public NotificationCentre {
 public:
  void CancelAll() override {}
  void RegisterChannel(const NotificationChannel&) override {}
  int Schedule(const ScheduledNotice& notice) override {
    engine::Log::Info("[Notifications] no notification service; not scheduled: " + notice.title);
    return 0;
  }
};

class AbsentDelayedNotifier final : public DelayedNotifier {
 public:
  void Send(const DelayedNotice& notice) override {
    engine::Log::Info("[Notifications] no notification service; not sent: " + notice.title);
  }
  void CancelAll() override {}
};

class AbsentComebackHelper final : public ComebackHelper {
 public:
  bool CreateNotification(const std::string&, const std::string&, int64_t, const std::string&) override {
    return false;
  }
};

class AbsentNotificationPermission final : public NotificationPermission {
 public:
  bool IsGranted() const override { return false; }
  void Request() override {}
};

template <class Service, class Absent>
Service& Find(engine::World& world) {
  if (auto* s = world.services().Get<Service>()) return *s;
  static Absent absent;
  return absent;
}

}  // namespace

NotificationCentre& NotificationCentre::Of(engine::World& world) {
  return Find<NotificationCentre, AbsentNotificationCentre>(world);
}
DelayedNotifier& DelayedNotifier::Of(engine::World& world) {
  return Find<DelayedNotifier, AbsentDelayedNotifier>(world);
}
ComebackHelper& ComebackHelper::Of(engine::World& world) { return Find<ComebackHelper, AbsentComebackHelper>(world); }
NotificationPermission& NotificationPermission::Of(engine::World& world) {
  return Find<NotificationPermission, AbsentNotificationPermission>(world);
}

void MemoryNotificationCentre::CancelAll() {
  pending.clear();
  ++cancelAlls;
}

int MemoryNotificationCentre::Schedule(const ScheduledNotice& notice) {
  if (refuse) return 0;
  pending.push_back(notice);
  return nextId_++;
}

bool MemoryComebackHelper::CreateNotification(const std::string& title, const std::string& message,
                                              int64_t triggerMillis, const std::string& imageName) {
  if (missing) return false;
  calls.push_back({title, message, triggerMillis, imageName});
  return true;
}

}  // namespace vajeh::platform
