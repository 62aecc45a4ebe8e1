/*
 * Maps scancodes to key codes and back from one table of runs. The table is expanded at compile
 * time into an array indexed by scancode for the forward lookup, while the reverse lookup walks
 * the runs themselves, so a new entry serves both directions.
 */
#include "platform/sdl/key_table.hpp"

#include <array>
#include <cstdint>

namespace velmo::sdl {

namespace {

// A run of consecutive scancodes mapped onto consecutive codes.
struct KeyRun {
  // Both ends are included; a single key has first equal to last.
  SDL_Scancode first, last;
  int firstCode;
};

// Order matters where two keys share a code: the reverse lookup takes the first, so 17 gives left
// Ctrl and 13 gives Return, not the keypad's Enter.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, 65},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, 49},  // SDL puts 0 after 9
    {SDL_SCANCODE_0, SDL_SCANCODE_0, 48},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, 97},  // likewise on the keypad
    {SDL_SCANCODE_KP_0, SDL_SCANCODE_KP_0, 96},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F10, 112},
    {SDL_SCANCODE_F12, SDL_SCANCODE_F12, 123},
    {SDL_SCANCODE_LEFT, SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_UP, SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LSHIFT, 16},
    {SDL_SCANCODE_RSHIFT, SDL_SCANCODE_RSHIFT, 161},
    {SDL_SCANCODE_LCTRL, SDL_SCANCODE_LCTRL, 17},
    {SDL_SCANCODE_RCTRL, SDL_SCANCODE_RCTRL, 17},
    {SDL_SCANCODE_LALT, SDL_SCANCODE_LALT, 164},
    {SDL_SCANCODE_RALT, SDL_SCANCODE_RALT, 165},
    {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_SPACE, SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_RETURN, SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_PAGEUP, SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_INSERT, SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 111},
};

using Lookup = std::array<std::int16_t, SDL_NUM_SCANCODES>;

constexpr Lookup buildLookup() {
  Lookup lookup{};
  // Value initialisation leaves zeros, but an unmapped key must read as -1, which callers test for
  // as negative.
  for (auto& code : lookup) code = -1;
  for (const KeyRun& run : kKeyRuns)
    for (int s = run.first; s <= run.last; ++s)
      lookup[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(run.firstCode + (s - run.first));
  return lookup;
}

// Being constexpr, a run reaching past the array stops the build instead of writing out of bounds.
constexpr Lookup kLookup = buildLookup();

}  // namespace

SDL_Scancode scancodeFor(int code) {
  for (const KeyRun& run : kKeyRuns) {
    int last = run.firstCode + (run.last - run.first);
    // Code 67 lies in the run from 65 to 90, at offset 2, so it gives the scancode two after A,
    // which is C.
    if (code >= run.firstCode && code <= last)
      return static_cast<SDL_Scancode>(run.first + (code - run.firstCode));
  }
  return SDL_SCANCODE_UNKNOWN;
}

int virtualKeyFor(SDL_Scancode scancode) {
  // A negative scancode becomes a huge index, so the one comparison below rejects both ends of the
  // range.
  auto index = static_cast<std::size_t>(scancode);
  return index < kLookup.size() ? kLookup[index] : -1;
}

}  // namespace velmo::sdl
