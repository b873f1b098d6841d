#pragma once
// Automatic layout: vertical and horizontal groups, elements that state their
// sizes or ignore layout, and content that sizes itself to its children.
// The world lays out every frame before drawing; Rebuild() does it at once.

#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace engine {

class World;

class LayoutElement final : public Clonable<LayoutElement> {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;  // -1: not set
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  float spacing = 0;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool reverseArrangement = false;

  // 0 for horizontal groups, 1 for vertical ones.
  virtual int mainAxis() const = 0;
  bool controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool forceExpand(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
};

class HorizontalLayoutGroup final : public Clonable<HorizontalLayoutGroup, LayoutGroup> {
 public:
  int mainAxis() const override { return 0; }
};

class VerticalLayoutGroup final : public Clonable<VerticalLayoutGroup, LayoutGroup> {
 public:
  int mainAxis() const override { return 1; }
};

class ContentSizeFitter final : public Clonable<ContentSizeFitter> {
 public:
  enum class Fit { Unconstrained, PreferredSize };
  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;
};

// Measures text for layout and best fit; the font backend provides it.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Size of the text at `fontSize`, wrapped at `maxWidth` when it is > 0.
  virtual Vec2 Measure(const std::u16string& text, const std::string& font, float fontSize, float maxWidth) const = 0;
};

// A rough measure for runs without fonts: every letter half an em wide.
class ApproximateTextMeasurer final : public TextMeasurer {
 public:
  Vec2 Measure(const std::u16string& text, const std::string& font, float fontSize, float maxWidth) const override;
};

class LayoutSystem {
 public:
  explicit LayoutSystem(World& world) : world_(world) {}

  void Run();
  void Rebuild(GameObject& root);
  float PreferredSize(const GameObject& object, int axis);

 private:
  void ApplyAxis(GameObject& object, int axis);
  void Arrange(GameObject& object, const LayoutGroup& group, int axis);
  const TextMeasurer& measurer() const;

  World& world_;
  ApproximateTextMeasurer fallback_;
};

}  // namespace engine
