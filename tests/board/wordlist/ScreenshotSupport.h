#pragma once
// Worlds that draw with the game's art and fonts, and pixel reading for the
// board's screenshot tests.

#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "engine/core/World.h"
#include "engine/sdl/render/SdlHandles.h"
#include "tests/support/TestPaths.h"

namespace vajeh::testing {

inline const std::filesystem::path kShots = engine::testing::ScreenshotDir();

inline engine::WorldOptions RenderOptions(uint64_t seed = 11) {
  engine::WorldOptions options = engine::WorldOptions::Seeded(seed);
  options.paths.assetRoots = {engine::testing::AssetsDir(), engine::testing::SourceDir() / "assets"};
  return options;
}

struct Pixel {
  int r, g, b;
};

// The pixel at a canvas point (y up) of a shot drawn at the reference size.
inline Pixel At(const engine::SurfacePtr& shot, engine::Vec2 canvasPoint) {
  const SDL_Surface* s = shot.get();
  int x = static_cast<int>(canvasPoint.x), y = s->h - 1 - static_cast<int>(canvasPoint.y);
  const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
  uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

inline bool Near(Pixel p, engine::Color c, int tolerance = 24) {
  auto close = [&](int v, float f) { return std::abs(v - static_cast<int>(f * 255)) <= tolerance; };
  return close(p.r, c.r) && close(p.g, c.g) && close(p.b, c.b);
}

}  // namespace vajeh::testing
