// Frame cost of the board screen with each theme's decoration running behind
// it, against the same screen without one: a frame is the world's step (the
// spawners, their elements' animations, the joined dots' pair test and line
// meshes) and its drawing on the software renderer, at the canvas size
// (soft1080) and at a tenth of it (soft108), where per-element CPU shows.
// Each decoration first runs for 30 seconds of game time, so that as many
// elements are alive as a player sees.
//
// Run: build/bench/decoration_frame_bench

#include <benchmark/benchmark.h>

#include <SDL.h>

#include "bench/engine/BoardScene.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/World.h"
#include "engine/render/demo/RenderDemo.h"
#include "engine/sdl/render/RenderServices.h"
#include "engine/sdl/render/WorldRenderer.h"
#include "framework/ui/ObjectSpawner.h"
#include "scenes/ThemeParts.h"

namespace vajeh::bench {
namespace {

using namespace engine;

constexpr double kStep = 1.0 / 60;

int AliveElements(const GameObject& root) {
  int alive = 0;
  for (const ObjectSpawner* spawner : root.GetComponentsInChildren<ObjectSpawner>()) {
    if (const ObjectPool* pool = spawner->spawnObjectPool()) {
      for (const auto& o : pool->objects()) alive += o && !o->GetComponent<PoolObject>()->isInPool;
    }
  }
  return alive;
}

void DecoratedFrame(benchmark::State& state, const std::string& decoration, int width) {
  const int height = width * 16 / 9;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
  WorldOptions options = WorldOptions::Seeded(1);
  options.paths.assetRoots.push_back(VAJEH_BENCH_ASSETS);
  AddRenderDemoAssets(options.paths);
  World world(options);
  RegisterRenderServices(world);
  BuildBoardWorld(world);
  GameObject& canvas = *world.Find("Canvas");
  GameObject& holder = world.CreateObject("Decoration", &canvas);
  holder.rect().StretchToParent();
  holder.SetSiblingIndex(0);  // behind the board, as on the game's screens
  if (!decoration.empty()) {
    RegisterDecorationTemplates(world);
    world.services().Get<Prefabs>()->Build(decoration, holder);
  }
  WorldRenderer painter(renderer.get());
  CanvasViewport viewport = FitCanvas(world.canvasSize(), width, height);
  auto draw = [&] { painter.Draw(world, viewport); };
  for (double t = 0; t < 30; t += kStep) world.Step(kStep);
  world.Step(kStep, draw);  // makes the textures
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    world.Step(kStep, draw);
    SDL_RenderFlush(renderer.get());
  }
  state.counters["elements"] = AliveElements(holder);
  state.counters["drawCalls"] = painter.lastDrawCalls();
}

}  // namespace
}  // namespace vajeh::bench

int main(int argc, char** argv) {
  engine::Log::SetStderrEnabled(false);
  std::vector<std::string> cases = {""};
  for (const std::string& name : vajeh::DecorationTemplateNames()) cases.push_back(name);
  for (int width : {1080, 108}) {
    for (const std::string& decoration : cases) {
      const std::string name =
          "DecoratedFrame/" + (decoration.empty() ? std::string("none") : decoration) + "/soft" + std::to_string(width);
      benchmark::RegisterBenchmark(name.c_str(), vajeh::bench::DecoratedFrame, decoration, width)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
