#pragma once
// Every kind of the app shell's start-up chain, splashes and decorations.

#include "platform/core/kind.hpp"

namespace velmo::shell {

void registerShellKinds(core::KindRegistry& kinds);

}  // namespace velmo::shell
