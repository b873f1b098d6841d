/*
 * Rasterises the SVG once, with 0 by 0 asking for its own size, and reads the size off the
 * surface.
 */
#include "engine/sdl/render/SvgRaster.h"

#include <SDL_image.h>

#include "engine/sdl/render/SdlHandles.h"

namespace engine {

std::optional<Vec2> RasterisedSvgSize(const std::string& svgText) {
  SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
  if (!rw) return std::nullopt;
  SurfacePtr surface(IMG_LoadSizedSVG_RW(rw, 0, 0));
  // The loader does not close its source, so it is closed here whether or not it made a picture.
  SDL_RWclose(rw);
  if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
  return Vec2{static_cast<float>(surface->w), static_cast<float>(surface->h)};
}

}  // namespace engine
