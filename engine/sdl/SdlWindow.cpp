/*
 * Owns the SDL window, its renderer and the painter that draws the world. Open builds them in that
 * order and the destructor takes them down in reverse. In each frame Render clears and draws, and
 * Present shows the result. Sizes are asked of SDL on each call, so a resize needs no handling
 * here.
 */
#include "engine/sdl/SdlWindow.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Shared by Open and the destructor, because SDL counts starts and stops of each subsystem and
// they must balance.
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// Null only when the software renderer fails as well; the caller logs that case.
RendererPtr CreateRenderer(SDL_Window* window, const WindowOptions& options) {
  Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  if (!options.softwareRenderer) {
    if (RendererPtr hardware{SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync)}) return hardware;
    Log::Warning(std::string("[SdlWindow] no hardware renderer (") + SDL_GetError() + "); drawing in software");
  }
  return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | vsync));
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options) {
  // With this hint Android's back button arrives as a key event, SDLK_AC_BACK, instead of leaving
  // the application.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    Log::Error(std::string("[SdlWindow] SDL video did not start: ") + SDL_GetError());
    return nullptr;
  }
  // From here on a failed return destroys w, whose destructor stops the subsystems started above.
  // The return before this point must not do that, since the start itself failed.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!w->window_) {
    Log::Error(std::string("[SdlWindow] cannot open the window: ") + SDL_GetError());
    return nullptr;
  }
  w->renderer_ = CreateRenderer(w->window_.get(), options);
  if (!w->renderer_) {
    Log::Error(std::string("[SdlWindow] no renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w->renderer_.get(), &info) == 0) {
    // Reads what the renderer really got, not what was asked for: the frame loop paces itself when
    // this is false.
    w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(std::string("[SdlWindow] renderer ") + info.name + (w->vsync_ ? " with vsync" : " without vsync"));
  }
  w->painter_ = std::make_unique<WorldRenderer>(w->renderer_.get());
  return w;
}

SdlWindow::~SdlWindow() {
  // Textures must go before their renderer, and the renderer before its window.
  painter_.reset();
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(kSubsystems);  // every SdlWindow exists only after its own SDL_InitSubSystem
}

CanvasViewport SdlWindow::Viewport(Vec2 canvasSize) const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  return FitCanvas(canvasSize, w, h);
}

// Mouse events use window units while the viewport is fitted in output pixels, so the mapping
// carries both sizes.
PointerMapping SdlWindow::Mapping(Vec2 canvasSize) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_.get(), &ww, &wh);
  SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
  return {{static_cast<float>(ww), static_cast<float>(wh)},
          {static_cast<float>(ow), static_cast<float>(oh)},
          FitCanvas(canvasSize, ow, oh)};
}

void SdlWindow::Render(World& world) {
  SDL_Renderer* r = renderer_.get();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  painter_->Draw(world, Viewport(world.canvasSize()));
}

void SdlWindow::Present() { SDL_RenderPresent(renderer_.get()); }

// The new painter is built before the old one is destroyed; the renderer itself stays the same.
void SdlWindow::ResetTextures() { painter_ = std::make_unique<WorldRenderer>(renderer_.get()); }

SurfacePtr SdlWindow::ReadOutput() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) return nullptr;
  // Surface rows may be padded, so the surface's own pitch is passed rather than width times four.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
    Log::Error(std::string("[SdlWindow] cannot read the output: ") + SDL_GetError());
    return nullptr;
  }
  return surface;
}

}  // namespace engine
