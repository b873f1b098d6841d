#pragma once
// Collects triangles that share a texture and a clip rectangle and hands them
// to SDL_RenderGeometry in one call.

#include <optional>
#include <vector>

#include <SDL.h>

namespace engine {

class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Flushes first when the clip rectangle changes (null: no clipping).
  void SetClip(const SDL_Rect* clip);
  // Flushes first when the texture changes (null: plain colour).
  void Add(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);
  void Flush();
  // Forgets the clip applied to the renderer (after others changed it).
  void Reset();

  int drawCalls() const { return drawCalls_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::optional<SDL_Rect> clip_;         // wanted for the pending triangles
  std::optional<SDL_Rect> appliedClip_;  // set on the renderer
  bool clipKnown_ = false;
  int drawCalls_ = 0;
};

}  // namespace engine
