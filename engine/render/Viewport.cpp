#include "engine/render/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

CanvasViewport FitCanvas(Vec2 canvasSize, int outputWidth, int outputHeight) {
  CanvasViewport v;
  v.canvasSize = canvasSize;
  if (outputWidth <= 0 || outputHeight <= 0 || canvasSize.x <= 0 || canvasSize.y <= 0) return v;
  float sx = static_cast<float>(outputWidth) / canvasSize.x;
  float sy = static_cast<float>(outputHeight) / canvasSize.y;
  v.scale = std::min(sx, sy);
  v.width = std::min(outputWidth, static_cast<int>(std::lround(canvasSize.x * v.scale)));
  v.height = std::min(outputHeight, static_cast<int>(std::lround(canvasSize.y * v.scale)));
  v.x = (outputWidth - v.width) / 2;
  v.y = (outputHeight - v.height) / 2;
  return v;
}

}  // namespace engine
