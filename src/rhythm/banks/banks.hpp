#pragma once
// The rhythm banks, the mode tabs and the classic variations: the controls that choose what the style
// buttons start, registered in one call.

#include "platform/core/kind.hpp"

namespace velmo::rhythm::banks {

void registerBanks(core::KindRegistry& kinds);

}  // namespace velmo::rhythm::banks
