/*
 * The image starts in a random colour and then runs an endless chain: each finished colour shift
 * picks the next target and starts another. The chain rests on the last colour chosen, and it
 * stops when no other choice is left.
 */
#include "features/decorations/PhaseImage.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "framework/ui/ObjectSpawner.h"
#include "framework/ui/UIAnimation.h"

namespace vajeh::decorations {

std::vector<engine::Color> NextColourChoices(const std::vector<engine::Color>& colors, engine::Color last) {
  std::vector<engine::Color> choices = colors;
  // One entry is removed, so a colour listed twice can follow itself.
  if (auto it = std::find(choices.begin(), choices.end(), last); it != choices.end()) choices.erase(it);
  return choices;
}

void PhaseImage::Start() {
  image_ = GetComponent<engine::Image>();
  if (!image_ || colors.empty()) return;
  engine::Random& rnd = DecorationRandom(world());
  lastColor_ = colors[static_cast<size_t>(rnd.Range(0, static_cast<int>(colors.size())))];
  image_->color = lastColor_;
  Phase(startDelay);
}

void PhaseImage::Phase(float delay) {
  const std::vector<engine::Color> choices = NextColourChoices(colors, lastColor_);
  if (choices.empty()) return;
  engine::Random& rnd = DecorationRandom(world());
  // Recorded before the shift starts, so during the wait and the blend this is the colour being
  // approached.
  lastColor_ = choices[static_cast<size_t>(rnd.Range(0, static_cast<int>(choices.size())))];
  auto& shift = UIAnimation::Color(gameObject(), lastColor_, phaseDuration);
  shift.style = UIAnimation::Style::Custom;
  shift.animationCurve = animationCurve;
  // The start delay counts for the first shift alone: a stay of 2 and a delay of 3 wait 5 seconds,
  // later shifts wait 2.
  shift.startDelay = stayDuration + delay;
  engine::Handle<PhaseImage> self(this);
  shift.OnAnimationFinished = [self](engine::GameObject&) {
    if (auto* phase = self.get()) phase->Phase(0);
  };
  shift.Play();
}

}  // namespace vajeh::decorations
