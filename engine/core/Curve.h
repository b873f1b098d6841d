#pragma once
// An easing curve of keyframes with tangents (cubic Hermite between keys).

#include <vector>

namespace engine {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);

  // Before the first key and after the last the curve holds their values.
  float Evaluate(float t) const;
  bool empty() const { return keys_.empty(); }

  static AnimationCurve Linear();
  // Rises past 1 and settles back: a pop-in.
  static AnimationCurve Overshoot(float peak = 1.1f, float peakTime = 0.7f);

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace engine
