#include "platform/Share.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/Clipboard.h"

namespace vajeh::platform {

namespace {
class ClipboardShareSheet final : public ShareSheet {
 public:
  explicit ClipboardShareSheet(engine::World& world) : world_(world) {}
  ShareOutcome Share(const ShareRequest& request) override {
    if (!Clipboard::Of(world_).SetText(request.text)) return ShareOutcome::Failed;
    engine::Log::Info("[Share] no share sheet here: \"" + request.subject + "\" copied to the clipboard");
    return ShareOutcome::Copied;
  }

 private:
  engine::World& world_;
};
}  // namespace

ShareSheet& ShareSheet::Of(engine::World& world) {
  if (auto* sheet = world.services().Get<ShareSheet>()) return *sheet;
  auto desktop = std::make_shared<ClipboardShareSheet>(world);
  world.services().Set<ShareSheet>(desktop);
  return *desktop;
}

}  // namespace vajeh::platform
