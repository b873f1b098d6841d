#include "platform/Clipboard.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace vajeh::platform {

namespace {
class AbsentClipboard final : public Clipboard {
 public:
  bool SetText(const std::string&) override {
    engine::Log::Warning("[Clipboard] no clipboard here; nothing is copied");
    return false;
  }
};
}  // namespace

Clipboard& Clipboard::Of(engine::World& world) { return world.services().GetOr<Clipboard, AbsentClipboard>(); }

}  // namespace vajeh::platform
