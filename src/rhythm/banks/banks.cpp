/*
 * Gathers the registration of the switches, display, mode tabs and variation buttons, so that a
 * caller needs one call for them all.
 */
#include "rhythm/banks/banks.hpp"

#include "rhythm/banks/bank_display.hpp"
#include "rhythm/banks/bank_switches.hpp"
#include "rhythm/banks/mode_tabs.hpp"
#include "rhythm/banks/variation_buttons.hpp"

namespace velmo::rhythm::banks {

void registerBanks(core::KindRegistry& kinds) {
  registerBankSwitches(kinds);
  registerBankDisplay(kinds);
  registerModeTabs(kinds);
  registerVariationButtons(kinds);
}

}  // namespace velmo::rhythm::banks
