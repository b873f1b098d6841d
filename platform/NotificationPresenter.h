#pragma once
// Showing a notification that has come due on the desktop. The desktop's own
// notification service is reached through `notify-send` (libnotify), started as a
// program with its arguments, never through a shell; when it cannot be started or
// no service answers, the notification goes to the log instead. Scripted runs log
// every notification, so that they repeat exactly and show nothing on the desktop
// they run on.

#include <sys/types.h>

#include <string>
#include <vector>

namespace vajeh::platform {

struct ShownNotice {
  std::string title;
  std::string text;
  std::string image;  // a file path; empty for the game's icon
};

class NotificationPresenter {
 public:
  virtual ~NotificationPresenter() = default;
  virtual void Present(const ShownNotice& notice) = 0;
  // Once a frame, with the frame's seconds: looks after what Present started.
  virtual void Poll(double /*dt*/) {}
};

// Logs "[Notifications] HOW: TITLE: TEXT".
void LogNotice(const char* how, const ShownNotice& notice);

class LogPresenter final : public NotificationPresenter {
 public:
  void Present(const ShownNotice& notice) override { LogNotice("shown in the log", notice); }
};

class NotifySendPresenter final : public NotificationPresenter {
 public:
  // A program that has not answered after this long is stopped.
  static constexpr double kAnswerSeconds = 30;

  // `icon`: the game's icon, for notices without an image of their own.
  explicit NotifySendPresenter(std::string icon, std::string program = "notify-send");
  ~NotifySendPresenter() override;
  NotifySendPresenter(const NotifySendPresenter&) = delete;
  NotifySendPresenter& operator=(const NotifySendPresenter&) = delete;

  void Present(const ShownNotice& notice) override;
  void Poll(double dt) override;
  // Whether notices still go to the desktop (false once the service failed to answer).
  bool serviceAnswers() const { return !unavailable_; }
  // Programs started and not yet finished.
  size_t running() const { return children_.size(); }

 private:
  struct Child {
    pid_t pid;
    ShownNotice notice;
    double age = 0;
  };
  std::vector<std::string> Arguments(const ShownNotice& notice) const;
  void GiveUp(const ShownNotice& notice, const std::string& why);

  std::string icon_;
  std::string program_;
  std::vector<Child> children_;
  bool unavailable_ = false;
};

}  // namespace vajeh::platform
