#pragma once
// Runs a screen's decoration only while that screen is the one showing: the
// home screen stays underneath the others, and its spawners would otherwise go
// on making elements nobody sees.

#include <string>

#include "engine/core/Object.h"

namespace vajeh::decorations {

class ScreenDecoration final : public engine::Component {
 public:
  std::string screenId;

  void LateUpdate() override;
};

}  // namespace vajeh::decorations
