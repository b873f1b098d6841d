#pragma once
// The menu's caption of the level the play button starts, and its pack.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace vajeh {

class NextLevelCaption final : public engine::Component {
 public:
  engine::Handle<engine::Text> levelText;
  engine::Handle<engine::Text> packText;
  void Update() override;

 private:
  int shownLevel_ = -1;
};

}  // namespace vajeh
