#pragma once
// A polyline drawn as a mesh: a quad for each segment, round caps at both ends
// and a fan that fills the outer corner of every turn.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace vajeh {

struct LineMesh {
  std::vector<engine::MeshVertex> vertices;
  std::vector<int> indices;
};

// `points` drawn `thickness` wide on each side of the line; caps and corners
// are fans of `roundness` triangles (none when 0). Vertices are white: the mesh
// graphic's colour tints them.
void BuildLineMesh(const std::vector<engine::Vec2>& points, float thickness, int roundness, LineMesh& mesh);

// The points with each repeat of the point before it left out.
std::vector<engine::Vec2> WithoutRepeats(const std::vector<engine::Vec2>& points);

// Lives beside the mesh graphic it fills, which it adds when there is none.
class UILine final : public engine::Clonable<UILine> {
 public:
  float thickness = 2;
  int lineRoundness = 4;

  // For callers that edit the points in place; LinePointsUpdated() afterwards.
  std::vector<engine::Vec2>& LinePoints() { return linePoints_; }
  void SetPoints(const std::vector<engine::Vec2>& points);
  void LinePointsUpdated() { dirty_ = true; }

  engine::MeshGraphic& graphic();
  void LateUpdate() override;

 private:
  std::vector<engine::Vec2> linePoints_;
  LineMesh mesh_;
  bool dirty_ = true;
};

}  // namespace vajeh
