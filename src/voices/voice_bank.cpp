#include "voices/voice_bank.hpp"

#include "voices/voice_bank_slots.hpp"
#include "voices/voice_bank_strip.hpp"
#include "voices/voice_bank_switches.hpp"

namespace velmo::voices {

void registerVoiceBank(core::KindRegistry& kinds) {
  registerVoiceBankSlots(kinds);
  registerVoiceBankSwitches(kinds);
  registerVoiceBankStrip(kinds);
  // The slots share the swatch tray's row: while the tray is open, a touch on a swatch or its back
  // button is the tray's alone and picks no voice. The switches lie under the menu's drop-down: while it
  // is open, a touch on it opens no bank.
  for (const char* kind : {"o_kirmizi", "o_sari", "o_yesil", "o_mavi", "o_mor", "o_pembe", "o_yavruagzi",
                           "o_geriy", "o_ekran_arka"}) {
    core::KindId id = kinds.find(kind);
    if (id != core::kNoKind) kinds.edit(id).shieldsTouches = true;
  }
}

}  // namespace velmo::voices
