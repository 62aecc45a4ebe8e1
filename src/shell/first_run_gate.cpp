/*
 * The flag is read once at creation but tested in each step, so the screen change waits for the
 * first step.
 */
#include "shell/first_run_gate.hpp"

#include "shell/nickname_files.hpp"

namespace velmo::shell {

void FirstRunGate::onCreate() {
  g().yok = readConfirmed(settings());
}

void FirstRunGate::onStep() {
  if (g().yok == 0) world().gotoScreen(kNameScreen);
  if (g().yok > 0) world().gotoScreen(kLogoScreen);
}

void registerFirstRunGate(core::KindRegistry& kinds) {
  kinds.add<FirstRunGate>("gecme_kodu");
}

}  // namespace velmo::shell
