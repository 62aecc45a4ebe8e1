#pragma once
// Hardware keys to the desktop virtual-key codes the app listens for. Scancodes, not key symbols,
// so the keypad and the letters mean the same place on every keyboard layout.

#include <SDL2/SDL_scancode.h>

namespace velmo::sdl {

// The virtual-key code for a scancode, or -1 when the app has no use for the key (F11 among them:
// it belongs to the window, which toggles full screen with it).
int virtualKeyFor(SDL_Scancode scancode);
// A scancode that gives the code (the first in the table), or SDL_SCANCODE_UNKNOWN.
SDL_Scancode scancodeFor(int code);

}  // namespace velmo::sdl
