/*
 * Gives a world one shared FontLibrary and one ArtLibrary, unless it has them already.
 */
#include "engine/sdl/render/RenderServices.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/ArtLibrary.h"
#include "engine/sdl/render/FontLibrary.h"
#include "engine/sdl/render/SvgRaster.h"

namespace engine {

void RegisterRenderServices(World& world) {
  Services& services = world.services();
  if (!services.Get<FontLibrary>()) {
    auto fonts = std::make_shared<FontLibrary>(world.paths());
    services.Set<FontLibrary>(fonts);
    // The same object under a second type, so measuring and drawing share one set of faces and
    // layouts.
    services.Set<TextMeasurer>(std::static_pointer_cast<TextMeasurer>(fonts));
    // The captured pointer keeps the fonts alive as long as the hook.
    world.AddFrameHook([fonts](double) { fonts->EndFrame(); });
  }
  if (!services.Get<ArtLibrary>()) {
    services.Set<ArtLibrary>(std::make_shared<ArtLibrary>(world.paths(), RasterisedSvgSize));
  }
}

}  // namespace engine
