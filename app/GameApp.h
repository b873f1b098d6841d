#pragma once
// Builds the running game: the world's services for the chosen backend and the
// scenes, then runs it headless from a script or in a window.

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"

namespace vajeh {

int RunGame(const CommandLine& cli);
// What scripted runs of the game have beyond the built-in commands: screenshots and board drags.
ScriptHooks ScriptHooksOfTheGame();

}  // namespace vajeh
