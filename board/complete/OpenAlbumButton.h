#pragma once
// A control that opens the verse album: at the top from the home screen, at the
// verse of the level in play from the level-complete screen.

#include "engine/core/Handle.h"
#include "framework/ui/FeedbackButton.h"

namespace vajeh {

class PoetPopup;

class OpenAlbumButton final : public FeedbackButton {
 public:
  engine::Handle<PoetPopup> album;
  bool atActiveLevel = false;

 protected:
  void Clicked() override;
};

}  // namespace vajeh
