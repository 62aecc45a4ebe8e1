#pragma once
// The screens of the start-up chain and the name-change road: what stands on each, in creation order.
//   room0            loading caption, welcome banner and its streak, balloons, drifting decorations
//   acilis           the first-run gate alone (it leaves in its first frame)
//   ilk_sahne        the opening cascade with its flash pieces, and the coloured-logo splash, whose 240
//                    frames let the 215-frame cascade play out whole; a release skips both
//   yuklenme_ekrani  the name-change loading caption, the maker's logo, light beams and glows
//   isimlik, isimlik_geriye   the name screens: preview, hint, title buttons, country question, OK
//                    (to the logo splash); the name-change room also has the back button to the opening
//                    screen
// The keyboard screen takes the restart cloud through placeKeyboardDecorations().

#include <string_view>

#include "platform/core/screen.hpp"

namespace velmo::app {

void layOutShellScreens(core::ScreenRegistry& screens);
// The decorations of the keyboard screen `screen`.
void placeKeyboardDecorations(core::ScreenRegistry& screens, std::string_view screen);
// The title badge with the keyboard-screen nameplate on keyboard screen `screen`.
void placeKeyboardNameplate(core::ScreenRegistry& screens, std::string_view screen);

}  // namespace velmo::app
