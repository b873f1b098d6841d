#pragma once
// Handing a text to the system's share sheet. A phone offers the applications
// that take it; a desktop has no share sheet, so its form copies the text to the
// clipboard (Clipboard::Of) and the game tells the player so.

#include <string>

namespace engine {
class World;
}

namespace vajeh::platform {

struct ShareRequest {
  std::string subject;
  std::string text;          // UTF-8
  std::string chooserTitle;  // the title of the phone's chooser
};

enum class ShareOutcome { Offered, Copied, Failed };

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual ShareOutcome Share(const ShareRequest& request) = 0;
  // The sheet registered on the world, or the desktop's copy to the clipboard.
  static ShareSheet& Of(engine::World& world);
};

}  // namespace vajeh::platform
