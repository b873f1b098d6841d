#include "engine/sdl/DeveloperGui.h"

#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include "engine/core/Log.h"
#include "engine/sdl/ImGuiDraw.h"

namespace engine {

DeveloperGui::DeveloperGui(SDL_Window* window, SDL_Renderer* renderer) : renderer_(renderer) {
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // no imgui.ini next to the game
  ImGui::StyleColorsDark();
  if (!ImGui_ImplSDL2_InitForSDLRenderer(window)) {
    Log::Error("[DeveloperGui] the SDL2 platform part did not start");
    return;
  }
  fontTexture_ = CreateImGuiFontTexture(renderer);
  ready_ = fontTexture_ != nullptr;
}

DeveloperGui::~DeveloperGui() {
  ImGui::SetCurrentContext(context_);
  if (frameOpen_) ImGui::EndFrame();
  if (ImGui::GetIO().BackendPlatformUserData) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
}

void DeveloperGui::ProcessEvent(const SDL_Event& event) {
  if (ready_) ImGui_ImplSDL2_ProcessEvent(&event);
}

void DeveloperGui::NewFrame() {
  if (!ready_) return;
  if (frameOpen_) ImGui::EndFrame();
  ImGui_ImplSDL2_NewFrame();
  int outputW = 0, outputH = 0;
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  ImGuiIO& io = ImGui::GetIO();
  if (io.DisplaySize.x > 0 && io.DisplaySize.y > 0) {
    io.DisplayFramebufferScale = {static_cast<float>(outputW) / io.DisplaySize.x,
                                  static_cast<float>(outputH) / io.DisplaySize.y};
  }
  ImGui::NewFrame();
  frameOpen_ = true;
}

void DeveloperGui::Render() {
  if (!frameOpen_) return;
  frameOpen_ = false;
  ImGui::Render();
  RenderImGuiDrawData(renderer_, ImGui::GetDrawData());
}

bool DeveloperGui::wantsPointer() const { return ready_ && ImGui::GetIO().WantCaptureMouse; }
bool DeveloperGui::wantsKeyboard() const { return ready_ && ImGui::GetIO().WantCaptureKeyboard; }

}  // namespace engine
