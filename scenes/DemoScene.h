#pragma once
// A small scene that exercises the engine end to end: a button whose clicks are
// counted through a routine. It stands in until the game's own scenes exist.

namespace engine {
class World;
}

namespace vajeh {

void BuildDemoScene(engine::World& world);

}  // namespace vajeh
