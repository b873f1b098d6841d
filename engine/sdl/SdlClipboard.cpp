/*
 * Copies a string to the clipboard through SDL and turns SDL's non-zero error code into a logged
 * false.
 */
#include "engine/sdl/SdlClipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

bool SetSdlClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warning(std::string("[Clipboard] SDL could not set the clipboard: ") + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
