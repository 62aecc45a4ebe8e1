#pragma once
// English note names as the catalogues write them: C4 = MIDI 60, A4 = 440 Hz, with an optional sharp or
// flat and optional cents ("F#3", "Bb2", "A4+15", "C5-7.5").

#include <optional>
#include <string_view>

namespace velmo::bake {

struct NotePitch {
  int key = 60;      // the MIDI key
  double cents = 0;  // offset from that key's equal-tempered pitch
  double midi() const { return key + cents / 100.0; }
};

std::optional<NotePitch> parseNoteName(std::string_view text);

}  // namespace velmo::bake
