/*
 * Sets the hint's picture by language and lowers its opacity each step once fade() has raised the
 * flag.
 */
#include "shell/name_hint.hpp"

#include "app/language.hpp"
#include "shell/name_screen_names.hpp"

namespace velmo::shell {

void NameHint::onStep() {
  setPicture(app::byLanguage(g().dil, "isim_yok_tr", "isim_sec_ing"));
  if (silik_ == 1) alpha -= 0.05;
}

// The cast relies on kHint being registered as NameHint below.
void fadeHint(core::World& world) {
  world.forEach(kHint, [](core::Instance& i) { static_cast<NameHint&>(i).fade(); });
}

void registerNameHint(core::KindRegistry& kinds) {
  kinds.add<NameHint>(kHint).picture("isim_yok_tr").depth(-5);
}

}  // namespace velmo::shell
