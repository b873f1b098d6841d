/*
 * Gathers triangles and draws them together once the texture or the clip changes. Both changes
 * flush first, so triangles keep the order they were added in and the clip set at that time; a
 * last Flush() must draw what is still pending.
 */
#include "engine/sdl/render/GeometryBatch.h"

namespace engine {
namespace {

bool Same(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

}  // namespace

void GeometryBatch::SetClip(const SDL_Rect* clip) {
  std::optional<SDL_Rect> wanted;
  if (clip) wanted = *clip;
  if (Same(wanted, clip_)) return;
  Flush();
  clip_ = wanted;
}

void GeometryBatch::Add(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                        const std::vector<int>& indices) {
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
  // Incoming indices count from the caller's own first vertex: with 4 vertices stored, 0, 1, 2
  // become 4, 5, 6.
  int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (int i : indices) indices_.push_back(base + i);
}

void GeometryBatch::Flush() {
  if (indices_.empty()) return;
  // The clip reaches the renderer only here, so clip changes with nothing drawn between them cost
  // no call.
  if (!clipKnown_ || !Same(clip_, appliedClip_)) {
    SDL_RenderSetClipRect(renderer_, clip_ ? &*clip_ : nullptr);
    appliedClip_ = clip_;
    clipKnown_ = true;
  }
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  ++drawCalls_;
  vertices_.clear();
  indices_.clear();
}

void GeometryBatch::Reset() {
  Flush();
  clipKnown_ = false;
  clip_.reset();
  drawCalls_ = 0;
}

}  // namespace engine
