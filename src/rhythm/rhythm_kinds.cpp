#include "rhythm/rhythm_kinds.hpp"

#include "rhythm/controls/bank_a_switch.hpp"
#include "rhythm/controls/section_lights.hpp"
#include "rhythm/controls/stop_block.hpp"
#include "rhythm/controls/stop_button.hpp"
#include "rhythm/levels_and_decorations.hpp"
#include "rhythm/list/rhythm_list.hpp"
#include "rhythm/players/rhythm_form.hpp"

namespace velmo::rhythm {

void registerRhythmKinds(core::KindRegistry& kinds) {
  registerRhythmForms(kinds);
  registerBankASwitch(kinds);
  registerStopButton(kinds);
  registerSectionLights(kinds);
  registerStopBlock(kinds);
  registerLevelsAndDecorations(kinds);
  list::registerRhythmList(kinds);
}

}  // namespace velmo::rhythm
