#pragma once
// SVG sizes that only SDL_image's rasteriser can tell, for the art library.

#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// The size of the picture nanosvg makes of `svgText` at scale 1; nullopt when it makes none.
std::optional<Vec2> RasterisedSvgSize(const std::string& svgText);

}  // namespace engine
