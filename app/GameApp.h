#pragma once
// Builds the running game: the world's services for the chosen backend and the
// scenes, then runs it headless from a script or in a window.

#include "app/CommandLine.h"

namespace vajeh {

int RunGame(const CommandLine& cli);

}  // namespace vajeh
