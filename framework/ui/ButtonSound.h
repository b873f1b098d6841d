#pragma once
// Plays a sound on every click of the standard button of its element.

#include <string>

#include "engine/core/Object.h"

namespace vajeh {

class ButtonSound final : public engine::Component {
 public:
  std::string soundId = "btn-click";
  void Awake() override;
  void OnDestroy() override;

 private:
  int connection_ = 0;
};

}  // namespace vajeh
