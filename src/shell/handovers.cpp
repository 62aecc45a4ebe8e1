/*
 * Moves the player between screens: a release on the back button, or the opener's timer, asks the
 * world for the next screen.
 */
#include "shell/handovers.hpp"

#include "shell/shell_names.hpp"

namespace velmo::shell {

void BackButton::onRelease(const core::PointerEvent&) {
  world().gotoScreen(kOpeningScreen);
}

void GameOpener::onTimer(int) {
  world().gotoScreen(kLoadingScreen);
}

void registerHandovers(core::KindRegistry& kinds) {
  kinds.add<BackButton>("oo_geriy").picture("geri_dugme").depth(-10);
  kinds.add<GameOpener>("oyunu_Ac");
}

}  // namespace velmo::shell
