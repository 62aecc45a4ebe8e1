#pragma once
// The voice browser's fifty voice buttons as data: one row per button `b_ses_N`. Every button behaves
// alike; only its row differs. A button's own picture, its instrument on a tile, bears its kind's name. Four
// rows select another voice than their number (two swapped pairs).

#include <span>

namespace velmo::voices {

struct VoiceRow {
  int number;           // list number, the N of `b_ses_N`, drawn as "NO:" and two digits
  const char* title;    // first line of the face
  const char* style;    // second line of the face
  int voice;            // the voice id a release writes to `nota`
  const char* picture;  // what the keyboard screen's voice display shows after a release
  int group;            // the ad unlock group that locks the button, 0 for none
};

// In list order, NO:01 .. NO:50.
std::span<const VoiceRow> voiceTable();

inline constexpr int kVoiceCount = 50;
// Buttons up to this number grow in when the browser opens; the later ones stand at full size.
inline constexpr int kLastGrowingVoice = 36;

// The favourite id of any voice-browser entry (voices and kit hits alike).
inline constexpr int favouriteIdOf(int number) {
  return 80 + number;
}

}  // namespace velmo::voices
