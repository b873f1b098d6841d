#pragma once
// A world with the console waiting inactive, as the game scene has it, and GUI
// frames opened around world steps the way the window's developer GUI opens them.

#include <memory>

#include <gtest/gtest.h>
#include <imgui.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "shell/console/Console.h"
#include "shell/console/ConsoleManager.h"

namespace vajeh::testing {

class GuiContext {
 public:
  explicit GuiContext(engine::Vec2 display) {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = {display.x, display.y};
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
  }
  ~GuiContext() { ImGui::DestroyContext(context_); }
  GuiContext(const GuiContext&) = delete;
  GuiContext& operator=(const GuiContext&) = delete;

 private:
  ImGuiContext* context_;
};

class ConsoleFixture : public ::testing::Test {
 protected:
  ConsoleFixture() {
    engine::Log::SetStderrEnabled(false);
    world = std::make_unique<engine::World>(engine::WorldOptions::Seeded(1));
    engine::GameObject& root = world->CreateObject("DeveloperConsole");
    manager = &root.AddComponent<ConsoleManager>();
    engine::GameObject& object = world->CreateObject("Console", &root);
    object.SetActive(false);
    console = &object.AddComponent<Console>();
    manager->console = &object;
  }
  ~ConsoleFixture() override {
    world.reset();
    engine::Log::SetStderrEnabled(true);
  }

  void Step() { world->Step(1.0 / 60); }
  // One world frame inside one GUI frame.
  void GuiStep() {
    ImGui::GetIO().DeltaTime = 1.0f / 60;
    ImGui::NewFrame();
    Step();
    ImGui::Render();
  }
  nlohmann::ordered_json State() {
    nlohmann::ordered_json state;
    manager->ReportState(state);
    return state["console"];
  }

  std::unique_ptr<engine::World> world;
  ConsoleManager* manager = nullptr;
  Console* console = nullptr;
};

}  // namespace vajeh::testing
