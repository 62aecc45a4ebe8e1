#pragma once
// The name-change road and the name screens, what stands on each, in creation order:
//   yuklenme_ekrani  the name-change loading caption, the maker's logo, light beams and glows
//   isimlik, isimlik_geriye   preview, hint, title buttons, country question, OK (to the logo splash);
//                    the name-change room also has the back button to the opening screen

#include "platform/core/screen.hpp"

namespace velmo::screens {

void layOutNameScreens(core::ScreenRegistry& screens);

}  // namespace velmo::screens
