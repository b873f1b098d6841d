#pragma once
// Script commands for board play.

#include "app/ScriptRunner.h"

namespace vajeh {

// `drag R0 C0 R1 C1`: press on board cell (R0, C0), move to (R1, C1) through the
// cells between, release.
void AddBoardCommands(ScriptHooks& hooks);

}  // namespace vajeh
