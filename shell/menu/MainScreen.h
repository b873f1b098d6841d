#pragma once
// The home screen "main": its play control names the next level (or tells that
// every level is done) and starts it.

#include "engine/core/Handle.h"
#include "framework/ui/Screen.h"

namespace engine {
class Text;
}

namespace vajeh {

class MainScreen final : public Screen {
 public:
  engine::Handle<engine::Text> playButtonText;
  engine::Handle<engine::Text> packText;  // the next level's pack, under the play control
  engine::Handle<engine::GameObject> playButton;
  engine::Handle<engine::GameObject> updateButton;

  void Show(bool back, bool immediate) override;
  // Starts the next level, asking for an interstitial first unless it is the very first.
  void OnPlayButtonClicked();
};

}  // namespace vajeh
