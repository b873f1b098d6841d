// Opens the game's window on the demo screen, runs a few frames of the real
// loop and writes what the window showed to a PNG. Run it under a display (or
// Xvfb) to look at the window; CTest runs it on SDL's dummy video driver.
//
//   window_check [--frames N] [--size WxH] [--software] [--out FILE.png]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL_image.h>

#include "engine/core/World.h"
#include "engine/render/demo/RenderDemo.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/sdl/SdlWindow.h"
#include "tests/support/TestPaths.h"

int main(int argc, char** argv) {
  int frames = 10;
  std::string out = "window_check.png";
  engine::WindowOptions window;
  window.title = "Vajeh window check";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--frames" && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else if (a == "--size" && i + 1 < argc) {
      std::sscanf(argv[++i], "%dx%d", &window.width, &window.height);
    } else if (a == "--software") {
      window.softwareRenderer = true;
    } else if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else {
      std::fprintf(stderr, "usage: window_check [--frames N] [--size WxH] [--software] [--out FILE.png]\n");
      return 2;
    }
  }

  engine::WorldOptions options = engine::WorldOptions::Seeded(1);
  options.paths.assetRoots.push_back(engine::testing::AssetsDir());
  engine::AddRenderDemoAssets(options.paths);
  engine::World world(options);
  auto w = engine::SdlWindow::Open(window);
  if (!w) return 1;
  engine::BuildRenderDemo(world);

  std::error_code ec;
  if (std::filesystem::path(out).has_parent_path())
    std::filesystem::create_directories(std::filesystem::path(out).parent_path(), ec);
  int drawn = 0;
  bool saved = false;
  engine::FrameLoopOptions loop;
  loop.maxFrames = frames;
  loop.beforePresent = [&](engine::SdlWindow& win) {
    if (++drawn < frames) return;
    engine::SurfacePtr shot = win.ReadOutput();
    saved = shot && IMG_SavePNG(shot.get(), out.c_str()) == 0;
  };
  int ran = engine::RunFrameLoop(world, *w, loop);

  SDL_RendererInfo info{};
  SDL_GetRendererInfo(w->renderer(), &info);
  int ow = 0, oh = 0;
  SDL_GetRendererOutputSize(w->renderer(), &ow, &oh);
  std::printf("video driver %s, renderer %s%s, output %dx%d, %d frames, %s %s\n", SDL_GetCurrentVideoDriver(),
              info.name, w->vsync() ? " (vsync)" : "", ow, oh, ran, saved ? "wrote" : "could not write", out.c_str());
  return saved && ran == frames ? 0 : 1;
}
