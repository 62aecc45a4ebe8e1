#pragma once
// The selected form of the bank-A switch, as far as the screen's start needs it: its creation selects
// bank A (`global.abank` 1), so the style buttons start bank A's rhythms, and the stop button lights
// the bank lamp `ritimisik` on it. Its click, its press and the other bank switches and tabs come with
// the banks.

#include "platform/core/kind.hpp"

namespace velmo::rhythm {

void registerBankASwitch(core::KindRegistry& kinds);

}  // namespace velmo::rhythm
