/*
 * Passes one registry to each group of the rhythm section in turn, so that the app needs a single
 * call for all of them. It keeps no state of its own; a new group of rhythm kinds needs its call
 * added here.
 */
#include "rhythm/rhythm_kinds.hpp"

#include "rhythm/banks/banks.hpp"
#include "rhythm/controls/section_lights.hpp"
#include "rhythm/controls/stop_block.hpp"
#include "rhythm/controls/stop_button.hpp"
#include "rhythm/levels_and_decorations.hpp"
#include "rhythm/pads_tempo_display.hpp"
#include "rhythm/list/rhythm_list.hpp"
#include "rhythm/players/rhythm_form.hpp"
#include "rhythm/players/start_protocol.hpp"

namespace velmo::rhythm {

void registerRhythmKinds(core::KindRegistry& kinds) {
  registerRhythmForms(kinds);
  banks::registerBanks(kinds);
  registerStopButton(kinds);
  registerSectionLights(kinds);
  registerStopBlock(kinds);
  registerFavouriteRhythmStarters(kinds);
  registerLevelsAndDecorations(kinds);
  registerPadsTempoAndDisplay(kinds);
  list::registerRhythmList(kinds);
}

}  // namespace velmo::rhythm
