/*
 * Turns Dear ImGui's output into SDL calls. The font texture is made first and its pointer stored
 * in the atlas as the texture ID; draw commands later carry that ID back, and it is cast to
 * SDL_Texture again. Each command then becomes one clipped SDL_RenderGeometryRaw call.
 */
#include "engine/sdl/ImGuiDraw.h"

#include <cmath>

#include <imgui.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// ImGui colours are RGBA bytes in memory, which is SDL_Color's layout.
static_assert(sizeof(ImU32) == sizeof(SDL_Color));
// SDL is told the index size on each draw call and takes either of these widths.
static_assert(sizeof(ImDrawIdx) == 2 || sizeof(ImDrawIdx) == 4);

// One viewport only: ImGui's coordinates start at the output's corner (DisplayPos is 0, 0).
SDL_Rect ClipRect(const ImVec4& clip) {
  // Rounds outwards so that no partly covered pixel is cut: 10.4 to 20.2 becomes 10 to 21, a width
  // of 11.
  int x0 = static_cast<int>(std::floor(clip.x)), y0 = static_cast<int>(std::floor(clip.y));
  int x1 = static_cast<int>(std::ceil(clip.z)), y1 = static_cast<int>(std::ceil(clip.w));
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

TexturePtr CreateImGuiFontTexture(SDL_Renderer* renderer) {
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  TexturePtr texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height));
  if (!texture) {
    Log::Error(std::string("[DeveloperGui] cannot make the font texture: ") + SDL_GetError());
    return nullptr;
  }
  // The pitch is in bytes, four for each RGBA pixel. The atlas owns the pixels, so they are not
  // freed here.
  SDL_UpdateTexture(texture.get(), nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  io.Fonts->SetTexID(texture.get());
  return texture;
}

void RenderImGuiDrawData(SDL_Renderer* renderer, const ImDrawData* data) {
  if (!data || !data->Valid || data->CmdListsCount == 0) return;
  float oldScaleX = 1, oldScaleY = 1;
  SDL_RenderGetScale(renderer, &oldScaleX, &oldScaleY);
  // A null viewport means the whole output. Of the state changed here only the scale is put back
  // to its old value; the clip is switched off at the end.
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderSetScale(renderer, data->FramebufferScale.x, data->FramebufferScale.y);
  for (int n = 0; n < data->CmdListsCount; ++n) {
    const ImDrawList* list = data->CmdLists[n];
    for (const ImDrawCmd& cmd : list->CmdBuffer) {
      if (cmd.UserCallback) {
        // ImDrawCallback_ResetRenderState is a marker value, not a function, and must not be
        // called.
        if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
        continue;
      }
      SDL_Rect clip = ClipRect(cmd.ClipRect);
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(renderer, &clip);
      // A command's indices count from its own VtxOffset: with 1000 vertices and an offset of 600,
      // index 0 is vertex 600 and 400 vertices remain.
      const ImDrawVert* vertices = list->VtxBuffer.Data + cmd.VtxOffset;
      int vertexCount = list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset);
      SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()), &vertices->pos.x, sizeof(ImDrawVert),
                            reinterpret_cast<const SDL_Color*>(&vertices->col), sizeof(ImDrawVert), &vertices->uv.x,
                            sizeof(ImDrawVert), vertexCount, list->IdxBuffer.Data + cmd.IdxOffset,
                            static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderSetScale(renderer, oldScaleX, oldScaleY);
}

}  // namespace engine
