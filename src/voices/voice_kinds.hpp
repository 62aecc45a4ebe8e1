#pragma once
// The voice selection subsystem's kinds: the list panels' shared chrome, close button and scroller; the
// voice browser's opener, voice and kit-hit buttons, the voice display; the ad-lock covers and prompts.

#include "platform/core/kind.hpp"

namespace velmo::voices {

void registerVoiceKinds(core::KindRegistry& kinds);

// Under an open panel, touches are kept from the keyboard screen's objects behind it, except for the
// few that answer on purpose (the three tempo zones outside the main-screen set). Run once every
// subsystem has registered its kinds; a kind not built yet is passed over.
void letTouchesThroughPanels(core::KindRegistry& kinds);

}  // namespace velmo::voices
