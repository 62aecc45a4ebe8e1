/*
 * Gathers the registrations of the name-screen kinds behind one call, while each module keeps its
 * own kind names, pictures and depths. A module left out of this list leaves its kinds unknown to
 * the registry.
 */
#include "shell/name_kinds.hpp"

#include "app/context.hpp"
#include "shell/country_question.hpp"
#include "shell/level_counter.hpp"
#include "shell/name_controls.hpp"
#include "shell/name_hint.hpp"
#include "shell/nameplates.hpp"
#include "shell/nickname_save.hpp"
#include "shell/title_badge.hpp"
#include "shell/title_buttons.hpp"
#include "shell/title_sparkle.hpp"
#include "shell/title_unlocker.hpp"

namespace velmo::shell {

void registerNameKinds(core::KindRegistry& kinds) {
  registerTitleButtons(kinds);
  registerCountryQuestion(kinds);
  registerTitleUnlocker(kinds);
  registerNameScreenLevels(kinds);
  registerNameHint(kinds);
  registerOkButtons(kinds);
  registerTitleSparkle(kinds);
  registerNameplates(kinds);
  registerNameControls(kinds);
  registerTitleBadge(kinds);
  // The name screens' backdrop: a still picture behind everything.
  kinds.add<app::Object>("o_isim_arka").picture("isim_arka").depth(100);
}

}  // namespace velmo::shell
