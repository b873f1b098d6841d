#pragma once
// A screen that shows what the renderer can draw: stored and freshly shaped
// Persian lines, a Latin word, a wrapped right-to-left paragraph, a tinted
// nine-sliced panel, a rotated tile with its letter, a radial and a horizontal
// fill, a mesh with vertex colours and a half-transparent group. Used by the
// screenshot test, the window check and the benchmarks.

namespace engine {

class World;
struct Paths;

// Adds the folder of the demo's own art (art/demo_*.svg) to the asset roots.
void AddRenderDemoAssets(Paths& paths);

void BuildRenderDemo(World& world);

}  // namespace engine
