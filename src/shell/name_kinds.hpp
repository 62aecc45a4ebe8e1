#pragma once
// The kinds of the name screens, the nickname titles and the nameplates.

#include "platform/core/kind.hpp"

namespace velmo::shell {

void registerNameKinds(core::KindRegistry& kinds);

}  // namespace velmo::shell
