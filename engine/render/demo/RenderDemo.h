#pragma once
// A screen that shows what the renderer can draw: stored and freshly shaped
// Persian lines, a Latin word, a wrapped right-to-left paragraph, a tinted
// nine-sliced panel, a rotated tile with its letter, a radial and a horizontal
// fill, a mesh with vertex colours and a half-transparent group. Used by the
// screenshot test, the window check and the benchmarks.

#include <filesystem>
#include <string>

namespace engine {

class World;
struct Paths;

// The folder that holds the demo's own art (art/demo_*.svg); add it to the asset roots.
std::filesystem::path RenderDemoAssetRoot();
void AddRenderDemoAssets(Paths& paths);

// A stored caption (shaped, display order) that the demo shows as it is.
extern const std::u16string kRenderDemoCaption;

void BuildRenderDemo(World& world);

}  // namespace engine
