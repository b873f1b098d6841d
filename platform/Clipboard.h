#pragma once
// The system's clipboard, for text. Found on the world with `Of`; with none
// registered, a form that logs and keeps nothing stands in. The game's window
// backs it with SDL's clipboard; scripted runs and tests keep the text in memory,
// so that they leave the desktop's clipboard alone.

#include <string>

namespace engine {
class World;
}

namespace vajeh::platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // UTF-8 text; true when the clipboard took it.
  virtual bool SetText(const std::string& text) = 0;
  static Clipboard& Of(engine::World& world);
};

class MemoryClipboard final : public Clipboard {
 public:
  bool SetText(const std::string& copied) override {
    if (refuse) return false;
    text = copied;
    ++copies;
    return true;
  }
  std::string text;
  int copies = 0;
  bool refuse = false;
};

}  // namespace vajeh::platform
