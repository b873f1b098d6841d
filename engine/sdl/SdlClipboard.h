#pragma once
// SDL's clipboard, for the game's window (SDL's video must be running).

#include <string>

namespace engine {

// Puts UTF-8 text on the system clipboard; false, logged, when SDL refuses it.
bool SetSdlClipboardText(const std::string& text);

}  // namespace engine
