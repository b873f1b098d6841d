#pragma once
// Dear ImGui's drawing on any SDL_Renderer (window or software surface): the font
// atlas as a texture and the draw lists as SDL_RenderGeometry triangles.

#include <SDL.h>

#include "engine/sdl/render/SdlHandles.h"

struct ImDrawData;

namespace engine {

// Builds the current context's font atlas into a texture and hands it to ImGui.
// Keep the texture for as long as the context draws with it.
TexturePtr CreateImGuiFontTexture(SDL_Renderer* renderer);

// Draws the lists of ImGui::GetDrawData() over the whole output, scaled by the
// data's framebuffer scale and clipped by each command's rectangle.
void RenderImGuiDrawData(SDL_Renderer* renderer, const ImDrawData* data);

}  // namespace engine
