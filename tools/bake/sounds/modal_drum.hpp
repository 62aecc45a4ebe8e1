#pragma once
// Drums the soundfonts hold no true sample of, struck at bake time from their modes: the darbuka (goblet
// drum) and the davul. Each stroke is a sum of decaying partials of the drum's head and body, each excited as
// much as the stroke's contact time lets it (a palm excites only the low modes, a fingertip or a thin stick
// the high ones), with the pitch falling a little as the head's first stretch relaxes, over a short burst of
// filtered noise for the skin's own slap. Deterministic: a stroke at a velocity always renders the same
// samples.

#include <optional>
#include <string_view>

#include "support/audio_buffer.hpp"

namespace velmo::bake {

// The stroke a source names, as 'modal:DRUM/STROKE' (darbuka/dum, darbuka/tek, darbuka/ka, davul/tokmak,
// davul/cubuk), by its index; nothing for an unknown name.
std::optional<int> modalDrumStroke(std::string_view name);

// One stroke at `velocity` (1..127), stereo with both channels alike, ringing until it has died away.
AudioBuffer strikeModalDrum(int stroke, int velocity);

}  // namespace velmo::bake
