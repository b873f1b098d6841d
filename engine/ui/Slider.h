#pragma once
// A progress bar: its value (0..1) stretches the fill rectangle across the
// bar from the left, or sets the fill image's fill amount when it is a filled image.

#include <algorithm>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Slider final : public Clonable<Slider> {
 public:
  Handle<GameObject> fillRect;

  float value() const { return value_; }
  void SetValue(float value) {
    value_ = std::clamp(value, 0.0f, 1.0f);
    GameObject* fill = fillRect.get();
    if (!fill) return;
    if (auto* image = fill->GetComponent<Image>(); image && image->type == Image::Type::Filled) {
      image->fillAmount = value_;
    } else {
      fill->rect().anchorMin.x = 0;
      fill->rect().anchorMax.x = value_;
    }
  }
  void RemapReferences(const CloneMap& map) override { map.Remap(fillRect); }

 private:
  float value_ = 0;
};

}  // namespace engine
