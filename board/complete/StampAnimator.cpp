#include "board/complete/StampAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"

namespace vajeh {

namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

engine::CanvasGroup& GroupOf(engine::GameObject& o) {
  if (auto* g = o.GetComponent<engine::CanvasGroup>()) return *g;
  auto& g = o.AddComponent<engine::CanvasGroup>();
  g.blocksRaycasts = false;
  return g;
}
}  // namespace

void StampAnimator::Awake() {
  group_ = &GroupOf(gameObject());
  Pose();
}

void StampAnimator::SetBool(const std::string& name, bool value) {
  if (name != kPlayStamp) {
    engine::Log::Warning("[StampAnimator] \"" + gameObject().name() + "\" has no parameter " + name);
    return;
  }
  if (value == playStamp_) return;
  playStamp_ = value;
  elapsed_ = 0;
  punched_ = false;
  Pose();
}

bool StampAnimator::GetBool(const std::string& name) const { return name == kPlayStamp && playStamp_; }

// Like an animator, a stamp that is switched off forgets its state.
void StampAnimator::OnDisable() {
  playStamp_ = false;
  elapsed_ = 0;
  Pose();
}

void StampAnimator::Update() {
  if (!playStamp_) return;
  elapsed_ += world().time().dt();
  if (!punched_ && hasLanded()) {
    punched_ = true;
    if (engine::GameObject* target = impactTarget.get()) {
      world().tweens().Kill(*target, true);
      world().tweens().PunchScale(*target, {impactPunch, impactPunch}, 0.35f, 6, 0.6f);
    }
  }
  Pose();
}

void StampAnimator::Pose() {
  engine::RectTransform& rt = rectTransform();
  float scale = 1;
  float rotation = restRotation;
  float alpha = 1;
  float t = elapsed_ - delay;  // time since the drop began
  if (!playStamp_ || t < 0) {
    scale = startScale;
    rotation = startRotation;
    alpha = 0;
  } else if (t < dropDuration) {
    float u = dropDuration > 0 ? t / dropDuration : 1;
    float fall = u * u;  // it gathers speed on the way down
    scale = Lerp(startScale, squash, fall);
    rotation = Lerp(startRotation, restRotation, fall);
    alpha = std::min(1.0f, u * 2.5f);
  } else if (t < dropDuration + settleDuration) {
    float v = (t - dropDuration) / settleDuration;
    float wobble = std::cos(v * 2.5f * engine::kPi) * (1 - v) * (1 - v);
    scale = 1 + (squash - 1) * wobble;
  }
  rt.localScale = {scale, scale};
  rt.localRotationZ = rotation;
  if (group_) group_->alpha = alpha;
  PoseLight(playStamp_ ? t - dropDuration : -1);
}

void StampAnimator::PoseLight(float sinceImpact) {
  engine::GameObject* light = impactLight.get();
  if (!light) return;
  float shown = std::clamp(sinceImpact / 0.3f, 0.0f, 1.0f);
  GroupOf(*light).alpha = shown * impactLightAlpha;
  float grow = 1 - (1 - shown) * (1 - shown);
  light->rect().localScale = {Lerp(0.5f, 1.0f, grow), Lerp(0.5f, 1.0f, grow)};
  light->rect().localRotationZ = sinceImpact > 0 ? impactLightSpin * sinceImpact : 0;
}

void StampAnimator::RemapReferences(const engine::CloneMap& map) {
  map.Remap(impactLight);
  map.Remap(impactTarget);
}

}  // namespace vajeh
