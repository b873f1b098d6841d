/*
 * Ties a sound to the clicks of the Button on the same object from Awake until destruction.
 */
#include "framework/ui/ButtonSound.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "framework/ui/SoundManager.h"

namespace vajeh {

void ButtonSound::Awake() {
  auto* button = gameObject().GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Warning("[ButtonSound] " + gameObject().name() + " has no button to listen to");
    return;
  }
  // The callback holds a handle, so a click after this component is gone plays nothing. It reads
  // soundId per click, so a later change takes effect.
  engine::Handle<ButtonSound> self(this);
  connection_ = button->onClick.Connect([self] {
    ButtonSound* sound = self.get();
    if (!sound) return;
    if (auto* sounds = SoundManager::Of(sound->world())) sounds->Play(sound->soundId);
  });
}

void ButtonSound::OnDestroy() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick.Disconnect(connection_);
}

}  // namespace vajeh
