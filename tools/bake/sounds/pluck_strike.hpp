#pragma once
// What a plectrum adds to a plucked string that a soundfont's sample lacks: the strike itself, a short burst
// of bright noise as the pick scrapes over and leaves the string, ahead of the ring.

#include "support/audio_buffer.hpp"

namespace velmo::bake {

struct PickStrike {
  double levelDb = 0;   // the burst's peak against the note's peak; 0 with centreHz 0: no strike
  double centreHz = 0;  // the middle of its band (an octave either side): high for a stiff pick, lower for a
                        // feather or horn one
  bool active() const { return centreHz > 0; }
};

// Adds the strike to the start of `note` (all channels alike). Deterministic: the same note and strike give
// the same samples.
void addPickStrike(AudioBuffer& note, const PickStrike& strike);

}  // namespace velmo::bake
