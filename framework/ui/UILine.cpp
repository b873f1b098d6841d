/*
 * Turns a list of points into a triangle mesh and hands it to the mesh graphic beside it. Changing
 * the points only marks the line dirty, and the next LateUpdate rebuilds the mesh once, however
 * many changes came before. Thickness and roundness are plain fields that set no mark, so a change
 * to them alone shows after LinePointsUpdated().
 */
#include "framework/ui/UILine.h"

#include <cmath>
#include <utility>

namespace vajeh {

using engine::Vec2;

namespace {

constexpr float kTiny = 0.00001f;

// Vectors too short to have a direction give the zero vector, which avoids a division by zero.
Vec2 Normalized(Vec2 v) {
  float length = v.Length();
  return length <= kTiny ? Vec2{} : v / length;
}

// Counter-clockwise for positive degrees with y up: (1, 0) turned by 90 is (0, 1).
Vec2 Turned(Vec2 v, float degrees) {
  float r = degrees * engine::kPi / 180;
  float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

class MeshWriter {
 public:
  MeshWriter(LineMesh& mesh, float radius, int roundness) : mesh_(mesh), r_(radius), m_(roundness) {}

  int Vertex(Vec2 p) {
    mesh_.vertices.push_back({p, engine::Color::White(), {}});
    return static_cast<int>(mesh_.vertices.size()) - 1;
  }
  void Triangle(int a, int b, int c) { mesh_.indices.insert(mesh_.indices.end(), {a, b, c}); }

  // A fan about `centre` that sweeps from +angle/2 to -angle/2 about `direction`.
  void PopulateCircle(Vec2 centre, Vec2 direction, float angle) {
    if (m_ <= 0) return;
    const Vec2 start = Normalized(Turned(direction, angle / 2));
    const float step = angle / static_cast<float>(m_);
    Vec2 previous = start;
    for (int k = 1; k <= m_; ++k) {
      // Each rim point is turned from the start, not from the one before, so rounding errors don't
      // add up.
      Vec2 next = Normalized(Turned(start, -step * static_cast<float>(k)));
      int a = Vertex(centre + previous * r_), b = Vertex(centre + next * r_), c = Vertex(centre);
      Triangle(a, b, c);
      previous = next;
    }
  }

  // The midpoint of the two corner points, seen from the centre, is the direction that halves the
  // gap.
  void FillGap(Vec2 a, Vec2 b, Vec2 centre, float angle) { PopulateCircle(centre, (a + b) / 2 - centre, angle); }

 private:
  LineMesh& mesh_;
  float r_;
  int m_;
};

}  // namespace

void BuildLineMesh(const std::vector<Vec2>& points, float thickness, int roundness, LineMesh& mesh) {
  mesh.vertices.clear();
  mesh.indices.clear();
  if (points.size() < 2) return;
  MeshWriter out(mesh, thickness, roundness);
  const float r = thickness;
  out.PopulateCircle(points[0], points[0] - points[1], 180);
  bool havePrevious = false;
  Vec2 previousDir, previousEndPlus, previousEndMinus;
  for (size_t i = 1; i < points.size(); ++i) {
    Vec2 from = points[i - 1], to = points[i];
    // A repeated point has no direction. Skipping it leaves previousDir alone, so the next corner
    // is measured between two real segments.
    if (from == to) continue;
    Vec2 dir = Normalized(to - from);
    Vec2 n = Normalized(Turned(dir, -90));
    int v = out.Vertex(from - n * r);
    out.Vertex(to - n * r);
    out.Vertex(to + n * r);
    out.Vertex(from + n * r);
    out.Triangle(v, v + 1, v + 2);
    out.Triangle(v + 2, v + 3, v);
    if (havePrevious) {
      float cross = previousDir.x * dir.y - previousDir.y * dir.x;
      float dot = previousDir.x * dir.x + previousDir.y * dir.y;
      // The signed turn in degrees. Going right and then up gives cross 1, dot 0 and theta 90, a
      // left turn, so the gap opens on the right, which is the +n side.
      float theta = std::atan2(cross, dot) * 180 / engine::kPi;
      if (theta > 0) {
        out.FillGap(from + n * r, previousEndPlus, from, theta);
      } else if (theta < 0) {
        out.FillGap(previousEndMinus, from - n * r, from, theta);
      }
    }
    havePrevious = true;
    previousDir = dir;
    previousEndPlus = to + n * r;
    previousEndMinus = to - n * r;
  }
  const size_t last = points.size() - 1;
  out.PopulateCircle(points[last], points[last] - points[last - 1], 180);
}

std::vector<Vec2> WithoutRepeats(const std::vector<Vec2>& points) {
  std::vector<Vec2> kept;
  kept.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    // Only neighbours are compared, so A, A, B, A becomes A, B, A and a closed line keeps its last
    // point.
    if (i == 0 || !(points[i].x == points[i - 1].x && points[i].y == points[i - 1].y)) kept.push_back(points[i]);
  }
  return kept;
}

void UILine::SetPoints(const std::vector<Vec2>& points) {
  linePoints_ = WithoutRepeats(points);
  dirty_ = true;
}

engine::MeshGraphic& UILine::graphic() {
  if (auto* mesh = GetComponent<engine::MeshGraphic>()) return *mesh;
  auto& mesh = gameObject().AddComponent<engine::MeshGraphic>();
  // Set only on a graphic added here; one that already exists keeps its own setting.
  mesh.raycastTarget = false;
  return mesh;
}

void UILine::LateUpdate() {
  if (!dirty_) return;
  dirty_ = false;
  BuildLineMesh(linePoints_, thickness, lineRoundness, mesh_);
  engine::MeshGraphic& mesh = graphic();
  // Swapping avoids a copy and brings the old buffers back, which BuildLineMesh clears before it
  // refills them.
  std::swap(mesh.vertices, mesh_.vertices);
  std::swap(mesh.indices, mesh_.indices);
}

}  // namespace vajeh
