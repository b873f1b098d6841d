#pragma once
// The stamp-down animation of a level-complete stamp, driven by the Boolean
// parameter "playStamp" like an animator: set true, the stamp drops from above
// the screen, slams onto the paper with a squash and settles with a small
// bounce, while the light behind it fades in and turns; set false (or when the
// object is switched off) it is put away again.

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine {
class CanvasGroup;
}

namespace vajeh {

class StampAnimator final : public engine::Clonable<StampAnimator> {
 public:
  static constexpr const char* kPlayStamp = "playStamp";

  float delay = 0;              // seconds from playStamp to the start of the drop
  float dropDuration = 0.28f;   // seconds from raised to the paper
  float settleDuration = 0.4f;  // seconds of squash and bounce
  float startScale = 2.6f;
  float startRotation = -30;  // degrees
  float restRotation = -9;
  float squash = 0.84f;  // scale at the moment of impact
  // The light behind the stamp: fades in after the thud and turns slowly.
  engine::Handle<engine::GameObject> impactLight;
  float impactLightAlpha = 0.55f;
  float impactLightSpin = -14;  // degrees per second
  // Nudged by the thud, for a feel of weight (the panel the stamp lands on).
  engine::Handle<engine::GameObject> impactTarget;
  float impactPunch = 0.035f;

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  bool hasLanded() const { return playStamp_ && elapsed_ >= delay + dropDuration; }

  void Awake() override;
  void OnDisable() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Pose();
  void PoseLight(float sinceImpact);

  engine::CanvasGroup* group_ = nullptr;
  bool playStamp_ = false;
  bool punched_ = false;
  float elapsed_ = 0;
};

}  // namespace vajeh
