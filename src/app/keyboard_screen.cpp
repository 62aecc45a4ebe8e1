#include "app/keyboard_screen.hpp"

#include "app/shell_screens.hpp"

namespace velmo::app {

void layOutKeyboardScreen(core::ScreenRegistry& screens) {
  // The keyboard draws and registers at fixed layer coordinates, so it stands at the origin.
  screens.place(kKeyboardScreen, "o_ses_kontrol", 0, 0);
  // The white-key note players; `cal` gives the screen its default voice when it is created.
  screens.place(kKeyboardScreen, "cal", 0, 0);
  screens.place(kKeyboardScreen, "cal_karma", 0, 0);
  screens.place(kKeyboardScreen, "yeni_sesler_cal", 0, 0);
  placeKeyboardDecorations(screens, kKeyboardScreen);
}

}  // namespace velmo::app
