#pragma once
// The phone's vibrator. The desktop has none and says so in the log, as a
// phone without a vibrator would.

#include <string_view>

namespace engine {
class World;
}

namespace vajeh::platform {

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual void Vibrate(int milliseconds) = 0;
  // The vibrator registered on the world, or the desktop's.
  static Vibrator& Of(engine::World& world);
};

class DesktopVibrator final : public Vibrator {
 public:
  void Vibrate(int milliseconds) override;
};

class MemoryVibrator final : public Vibrator {
 public:
  void Vibrate(int milliseconds) override {
    lastMilliseconds = milliseconds;
    ++count;
  }
  int count = 0;
  int lastMilliseconds = 0;
};

}  // namespace vajeh::platform
