/*
 * Gathers the registrations of the voice lists and the voice bank into one call, and in a separate
 * later pass lets three kinds be reached behind shields.
 */
#include "voices/voice_kinds.hpp"

#include "voices/ad_unlock.hpp"
#include "voices/kit_hit_button.hpp"
#include "voices/list_backdrop.hpp"
#include "voices/list_close_button.hpp"
#include "voices/list_plates.hpp"
#include "voices/list_scroller.hpp"
#include "voices/selection_frame.hpp"
#include "voices/swipe_hint.hpp"
#include "voices/voice_bank.hpp"
#include "voices/voice_browser.hpp"
#include "voices/voice_button.hpp"
#include "voices/voice_display.hpp"

namespace velmo::voices {

void registerVoiceKinds(core::KindRegistry& kinds) {
  registerListBackdrop(kinds);
  registerListCloseButton(kinds);
  registerListPlates(kinds);
  registerSwipeHint(kinds);
  registerSelectionFrame(kinds);
  registerListScroller(kinds);
  registerVoiceBrowserOpener(kinds);
  registerVoiceButtons(kinds);
  registerVoiceDisplay(kinds);
  registerKitHitButtons(kinds);
  registerAdUnlock(kinds);
  registerVoiceBank(kinds);
}

void letTouchesThroughPanels(core::KindRegistry& kinds) {
  // The kinds are looked up by name, and one that is not registered yet gives `kNoKind` and is
  // skipped silently; run too early, this pass would leave its touches blocked.
  for (const char* kind : {"aa6", "ab3", "ab4"}) {
    core::KindId id = kinds.find(kind);
    if (id != core::kNoKind) kinds.edit(id).reachesBehindShields = true;
  }
}

}  // namespace velmo::voices
