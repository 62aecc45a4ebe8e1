#include "voices/voice_bank.hpp"

#include "voices/voice_bank_slots.hpp"
#include "voices/voice_bank_strip.hpp"
#include "voices/voice_bank_switches.hpp"

namespace velmo::voices {

void registerVoiceBank(core::KindRegistry& kinds) {
  registerVoiceBankSlots(kinds);
  registerVoiceBankSwitches(kinds);
  registerVoiceBankStrip(kinds);
  // The switches lie under the menu's drop-down: while it is open, a touch on it opens no bank.
  for (const char* kind : {"o_ekran_arka"}) {
    core::KindId id = kinds.find(kind);
    if (id != core::kNoKind) kinds.edit(id).shieldsTouches = true;
  }
}

}  // namespace velmo::voices
