/*
 * Sizes and places the children of layout groups in two passes over each tree, all widths first
 * and then all heights, because the height of a wrapped text depends on the width settled before
 * it. Within a pass an object first fits itself to its content, then arranges its children, and
 * only then does the walk go down to them, so each level works inside the size its parent has just
 * given it. Preferred sizes are worked out recursively on demand and never stored.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/TextScale.h"

namespace engine {
namespace {

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// A child left out here gets neither a slot nor a share of the spacing. A disabled LayoutElement
// is as good as absent, so its ignoreLayout has no effect.
bool TakesPart(const GameObject& child) {
  if (!child.activeSelf() || child.isDestroyed()) return false;
  const auto* element = child.GetComponent<LayoutElement>();
  return !(element && element->enabled() && element->ignoreLayout);
}

// Returns -1 for a missing or disabled element, the same as an unset field, so callers need only
// one test for "not stated".
float ElementValue(const GameObject& o, int axis, float LayoutElement::*w, float LayoutElement::*h) {
  const auto* element = o.GetComponent<LayoutElement>();
  if (!element || !element->enabled()) return -1;
  return axis == 0 ? element->*w : element->*h;
}

}  // namespace

// Ten letters at size 20 are 100 wide; with maxWidth 40 they take ceil(2.5) = 3 lines, giving {40,
// 84}.
Vec2 ApproximateTextMeasurer::Measure(const std::u16string& text, const std::string&, float fontSize,
                                      float maxWidth) const {
  float width = static_cast<float>(text.size()) * fontSize * 0.5f;
  float lines = 1;
  if (maxWidth > 0 && width > maxWidth) {
    lines = std::ceil(width / maxWidth);
    width = maxWidth;
  }
  return {width, lines * fontSize * 1.4f};
}

// Looked up at each use, so a measurer registered later takes over from the fallback at once.
const TextMeasurer& LayoutSystem::measurer() const {
  if (const auto* m = world_.services().Get<TextMeasurer>()) return *m;
  return fallback_;
}

// The first source that applies wins: a stated size (0 counts as stated), then the group's
// children, then the text. Anything else, a plain image included, prefers 0.
float LayoutSystem::PreferredSize(const GameObject& o, int axis) {
  float stated = ElementValue(o, axis, &LayoutElement::preferredWidth, &LayoutElement::preferredHeight);
  if (stated >= 0) return stated;
  if (const auto* group = o.GetComponent<LayoutGroup>(); group && group->enabled()) {
    float pad = axis == 0 ? group->padding.left + group->padding.right : group->padding.top + group->padding.bottom;
    float total = 0;
    int count = 0;
    for (const auto& child : o.children()) {
      if (!TakesPart(*child)) continue;
      float size = group->controls(axis) ? PreferredSize(*child, axis) : Axis(child->rect().size(), axis);
      // Sizes add up along the group and the largest counts across it. Children of 30, 50 and 20
      // with spacing 10 and padding 5 on each side prefer 10 + 100 + 20 = 130 along, but 10 + 50 =
      // 60 across.
      total = group->mainAxis() == axis ? total + size : std::max(total, size);
      ++count;
    }
    if (group->mainAxis() == axis && count > 1) total += group->spacing * static_cast<float>(count - 1);
    return pad + total;
  }
  if (const auto* text = o.GetComponent<Text>(); text && text->enabled()) {
    // A width of 0 asks for the unwrapped size, so the preferred width is that of the text without
    // wrapping.
    float maxWidth = axis == 1 && text->wrap ? o.rect().size().x : 0;
    const float size = static_cast<float>(ScaleText(*text, TextScale::Of(world_)).fontSize);
    return Axis(measurer().Measure(text->text, text->font, size, maxWidth), axis);
  }
  return 0;
}

void LayoutSystem::Arrange(GameObject& o, const LayoutGroup& group, int axis) {
  std::vector<GameObject*> kids;
  for (const auto& child : o.children()) {
    if (TakesPart(*child)) kids.push_back(child.get());
  }
  if (group.reverseArrangement) std::reverse(kids.begin(), kids.end());
  Vec2 size = o.rect().size();
  float padStart = axis == 0 ? group.padding.left : group.padding.top;
  float padEnd = axis == 0 ? group.padding.right : group.padding.bottom;
  float available = Axis(size, axis) - padStart - padEnd;
  bool control = group.controls(axis);
  bool expand = group.forceExpand(axis);
  bool along = group.mainAxis() == axis;

  std::vector<float> preferred(kids.size()), flexible(kids.size());
  float totalPreferred = 0, totalFlexible = 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    preferred[i] = control ? PreferredSize(*kids[i], axis) : Axis(kids[i]->rect().size(), axis);
    float flex = control ? std::max(0.0f, ElementValue(*kids[i], axis, &LayoutElement::flexibleWidth,
                                                       &LayoutElement::flexibleHeight))
                         : 0.0f;
    // Forced expansion gives a child a weight of at least 1 even where the group doesn't control
    // sizes: its slot grows, while the child keeps its size and is aligned inside the slot.
    if (expand) flex = std::max(flex, 1.0f);
    flexible[i] = flex;
    totalPreferred += preferred[i];
    totalFlexible += flex;
  }
  float alignFraction = Axis(AlignmentFraction(group.childAlignment), axis);  // from the left or top

  auto place = [&](GameObject& child, float start, float slot, float childSize) {
    RectTransform& rt = child.rect();
    // Both anchors go to the parent's top left corner, so sizeDelta is the child's size and
    // anchoredPosition is measured from that corner.
    rt.anchorMin = rt.anchorMax = {0, 1};
    Vec2 sd = rt.sizeDelta;
    SetAxis(sd, axis, childSize);
    rt.sizeDelta = sd;
    float offset = start + (slot - childSize) * alignFraction;  // from the left or top edge
    Vec2 ap = rt.anchoredPosition;
    if (axis == 0) {
      ap.x = offset + rt.pivot.x * childSize;
    } else {
      // Y grows upwards and the pivot is counted from the bottom. With offset 10, height 40 and
      // pivot.y 0.25, the pivot lies 10 + 30 below the top, so y is -40.
      ap.y = -(offset + (1 - rt.pivot.y) * childSize);
    }
    rt.anchoredPosition = ap;
  };

  if (along) {
    float spacingTotal = kids.size() > 1 ? group.spacing * static_cast<float>(kids.size() - 1) : 0;
    float free = available - totalPreferred - spacingTotal;
    // Free room shared out among the slots leaves nothing to align. Otherwise the whole row
    // shifts, and a negative `free` makes a centred row overflow equally at both ends.
    float lead = (totalFlexible > 0 && free > 0) ? 0 : free * alignFraction;
    float pos = padStart + lead;
    for (size_t i = 0; i < kids.size(); ++i) {
      float slot = preferred[i];
      // With 300 available, preferred sizes 60 and 100 and spacing 20, 120 is free; weights 1 and
      // 2 make the slots 100 and 180.
      if (totalFlexible > 0 && free > 0) slot += free * flexible[i] / totalFlexible;
      float childSize = control ? slot : preferred[i];
      place(*kids[i], pos, slot, childSize);
      pos += slot + group.spacing;
    }
  } else {
    for (size_t i = 0; i < kids.size(); ++i) {
      float childSize = preferred[i];
      // Across the group a controlled child fills the room or is cut down to it; one that isn't
      // controlled keeps its size even when it sticks out.
      if (control) childSize = expand ? available : std::min(preferred[i], available);
      place(*kids[i], padStart, available, childSize);
    }
  }
}

void LayoutSystem::ApplyAxis(GameObject& o, int axis) {
  // Skips the whole subtree, which keeps its old layout until it is active again.
  if (!o.activeSelf() || o.isDestroyed()) return;
  if (const auto* fitter = o.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) {
    auto fit = axis == 0 ? fitter->horizontalFit : fitter->verticalFit;
    if (fit == ContentSizeFitter::Fit::PreferredSize) {
      Vec2 size = o.rect().size();
      SetAxis(size, axis, PreferredSize(o, axis));
      o.rect().SetSize(size);
    }
  }
  if (const auto* group = o.GetComponent<LayoutGroup>(); group && group->enabled()) {
    Arrange(o, *group, axis);
  }
  for (const auto& child : o.children()) ApplyAxis(*child, axis);
}

void LayoutSystem::Rebuild(GameObject& root) {
  ApplyAxis(root, 0);
  ApplyAxis(root, 1);
}

void LayoutSystem::Run() {
  for (const auto& root : world_.roots()) Rebuild(*root);
}

}  // namespace engine
