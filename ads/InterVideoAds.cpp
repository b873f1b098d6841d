/*
 * Runs a video object for its length of game time and clears up after it. Play checks the template
 * and its playback before it touches the music, then connects the end signal and activates the
 * object; that signal leads to Finished.
 */
#include "ads/InterVideoAds.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "framework/ui/Popup.h"
#include "framework/ui/SoundManager.h"

namespace vajeh {

void VideoPlayback::Update() {
  if (reachedEnd_) return;
  elapsed_ += world().time().dt();
  if (elapsed_ < duration) return;
  // Set before the signal goes out, so the end is announced once even if frames keep coming.
  reachedEnd_ = true;
  OnReachedEnd();
}

void InterVideoAds::Play() {
  if (!videoTemplate) {
    engine::Log::Error("[InterVideoAds] no video template is set");
    return;
  }
  engine::GameObject& video = world().Instantiate(*videoTemplate, &gameObject());
  auto* playback = video.GetComponent<VideoPlayback>();
  if (!playback) {
    engine::Log::Error("[InterVideoAds] the video template has no video");
    world().Destroy(&video);
    return;
  }
  if (auto* sounds = SoundManager::Of(world())) sounds->Stop("bkg-music");
  // Handles, since either object may be gone when the video ends.
  playback->OnReachedEnd.Connect(
      [self = engine::Handle<InterVideoAds>(this), target = engine::Handle<engine::GameObject>(&video)] {
        if (self && target) self->Finished(*target);
      });
  video.SetActive(true);
}

void InterVideoAds::Finished(engine::GameObject& video) {
  if (auto* sounds = SoundManager::Of(world())) sounds->Play("bkg-music", true, 0);
  world().Destroy(&video);
  if (auto* popup = GetComponent<Popup>()) popup->Hide(true);
}

}  // namespace vajeh
