#pragma once
// A full-screen video in a popup. Play makes the video object from its template
// under this object and stops the menu music; when the video reaches its end the
// music plays again, the video object goes and the popup on this object hides.
// Nothing in the game plays one yet: a control or an animation of a scene may.

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

namespace vajeh {

// A video that plays for its length of game time once its object is active; the
// game has no video decoding yet, so this stands for the player of one.
class VideoPlayback final : public engine::Clonable<VideoPlayback> {
 public:
  float duration = 0;  // seconds
  engine::Signal<> OnReachedEnd;

  bool reachedEnd() const { return reachedEnd_; }
  void Update() override;

 private:
  float elapsed_ = 0;
  bool reachedEnd_ = false;
};

class InterVideoAds final : public engine::Component {
 public:
  engine::Handle<engine::GameObject> videoTemplate;  // holds a VideoPlayback

  void Play();

 private:
  void Finished(engine::GameObject& video);
};

}  // namespace vajeh
