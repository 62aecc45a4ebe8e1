/*
 * Checks both directions between SDL scancodes and integer key codes: virtualKeyFor against a list
 * of pairs and against keys that must give -1, then scancodeFor against virtualKeyFor over the
 * codes 0 to 255. The directions are not mirror images, because two scancodes may share one code.
 */
#include "platform/sdl/key_table.hpp"

#include <SDL2/SDL_keyboard.h>
#include <gtest/gtest.h>

namespace velmo::sdl {
namespace {

struct KeyCase {
  SDL_Scancode scancode;
  int code;
};

// Both Ctrl keys give 17, while the two Shift keys stay apart: 16 for the left, 161 for the right.
TEST(VirtualKeyFor, MapsScancodesToDesktopCodes) {
  const KeyCase cases[] = {
      {SDL_SCANCODE_KP_0, 96},     {SDL_SCANCODE_KP_1, 97},   {SDL_SCANCODE_KP_8, 104},
      {SDL_SCANCODE_KP_9, 105},    {SDL_SCANCODE_LEFT, 37},   {SDL_SCANCODE_UP, 38},
      {SDL_SCANCODE_RIGHT, 39},    {SDL_SCANCODE_DOWN, 40},   {SDL_SCANCODE_F1, 112},
      {SDL_SCANCODE_F9, 120},      {SDL_SCANCODE_LSHIFT, 16}, {SDL_SCANCODE_RSHIFT, 161},
      {SDL_SCANCODE_LCTRL, 17},    {SDL_SCANCODE_RCTRL, 17},  {SDL_SCANCODE_LALT, 164},
      {SDL_SCANCODE_ESCAPE, 27},   {SDL_SCANCODE_SPACE, 32},  {SDL_SCANCODE_HOME, 36},
      {SDL_SCANCODE_A, 65},        {SDL_SCANCODE_Z, 90},      {SDL_SCANCODE_0, 48},
      {SDL_SCANCODE_1, 49},        {SDL_SCANCODE_9, 57},      {SDL_SCANCODE_RETURN, 13},
      {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(virtualKeyFor(c.scancode), c.code) << SDL_GetScancodeName(c.scancode);
}

TEST(VirtualKeyFor, UnmappedKeysAndOutOfRangeAreMinusOne) {
  EXPECT_EQ(virtualKeyFor(SDL_SCANCODE_F11), -1);  // the window's full-screen key
  EXPECT_EQ(virtualKeyFor(SDL_SCANCODE_UNKNOWN), -1);
  EXPECT_EQ(virtualKeyFor(SDL_SCANCODE_CAPSLOCK), -1);
  // SDL_NUM_SCANCODES is one past the last valid index, so a lookup by index has to check its
  // range before reading.
  EXPECT_EQ(virtualKeyFor(static_cast<SDL_Scancode>(SDL_NUM_SCANCODES)), -1);
}

// Scripts press keys by code through the window: every code the app knows must come back to itself.
TEST(ScancodeFor, EveryMappedCodeComesBackThroughTheTable) {
  for (int code = 0; code < 256; ++code) {
    SDL_Scancode scancode = scancodeFor(code);
    // Codes without a key are passed over, so an empty table would get through this loop; the list
    // after it rules that out.
    if (scancode == SDL_SCANCODE_UNKNOWN) continue;
    EXPECT_EQ(virtualKeyFor(scancode), code) << code;
  }
  for (int code : {96, 105, 37, 40, 112, 120, 16, 161, 17, 164, 27, 32, 36, 65, 90})
    EXPECT_NE(scancodeFor(code), SDL_SCANCODE_UNKNOWN) << code;
  EXPECT_EQ(scancodeFor(-1), SDL_SCANCODE_UNKNOWN);
  EXPECT_EQ(scancodeFor(122), SDL_SCANCODE_UNKNOWN);  // F11 belongs to the window
}

}  // namespace
}  // namespace velmo::sdl
