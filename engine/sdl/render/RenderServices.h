#pragma once
// The drawing services a world carries: its fonts (also as the world's
// TextMeasurer, so that layout and best fit measure real text) and its art
// library. Textures belong to each renderer (WorldRenderer), not to the world.

namespace engine {

class World;
class FontLibrary;
class ArtLibrary;

// Registers FontLibrary, TextMeasurer and ArtLibrary on the world; does nothing
// when they are there already. Fonts are looked up through the world's paths.
void RegisterRenderServices(World& world);

}  // namespace engine
