#include "engine/core/Input.h"

namespace engine {

void Input::BeginFrame() {
  down_ = std::move(queuedDown_);
  queuedDown_.clear();
  for (const auto& k : down_) held_.insert(k);
  for (const auto& k : queuedUp_) held_.erase(k);
  queuedUp_.clear();
}

}  // namespace engine
