#pragma once
// The phone's vibrator: a buzz of some milliseconds, a pattern of waits and
// buzzes, and a stop. The desktop has none and says so in the log, as a phone
// without a vibrator would.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace vajeh::platform {

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual void Vibrate(int milliseconds) = 0;
  // Milliseconds: wait, buzz, wait, buzz, ...
  virtual void VibratePattern(const std::vector<int64_t>& pattern) = 0;
  virtual void Stop() = 0;
  // The vibrator registered on the world, or the desktop's.
  static Vibrator& Of(engine::World& world);
};

class DesktopVibrator final : public Vibrator {
 public:
  void Vibrate(int milliseconds) override;
  void VibratePattern(const std::vector<int64_t>& pattern) override;
  void Stop() override {}
};

class MemoryVibrator final : public Vibrator {
 public:
  void Vibrate(int milliseconds) override {
    lastMilliseconds = milliseconds;
    ++count;
    calls.push_back("vibrate " + std::to_string(milliseconds));
  }
  void VibratePattern(const std::vector<int64_t>& pattern) override {
    std::string call = "pattern";
    for (int64_t ms : pattern) call += " " + std::to_string(ms);
    calls.push_back(call);
  }
  void Stop() override { calls.push_back("stop"); }
  int count = 0;
  int lastMilliseconds = 0;
  std::vector<std::string> calls;
};

}  // namespace vajeh::platform
