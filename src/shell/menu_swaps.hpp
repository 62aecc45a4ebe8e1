#pragma once
// The swaps the keyboard screen's menu is made of: a control turns into its other form in place,
// and the close-all list that several presses run before their own step.

#include <string_view>

#include "platform/core/world.hpp"
#include "platform/services/services.hpp"

namespace velmo::shell {

// Every active `from` becomes `to` where it stands; the new form's creation step runs only when asked.
inline void swapAll(core::World& world, std::string_view from, std::string_view to, bool runCreate = false) {
  for (core::Instance* i : world.all(from)) world.changeKind(*i, to, runCreate);
}

// The fixed sequence of closings run by the menu button, the settings item, the logo and the back
// button: it closes the settings picture, the menu, the swatches and their back button, and resets the
// logo's picture. It writes nothing.
void runCloseAll(core::World& world);

// `renk` as the menu saves it, in `Settings.ini`.
void saveTheme(const services::Services& s, double renk);

}  // namespace velmo::shell
