#pragma once
// The favourite id space as data: what a slot value is (by the ranges the pads and squares take their
// pictures from), the short code and the number label shown for it, its label colour, and what a pad
// does with it: the voice id and voice picture of a voice, the hit of a kit hit. A rhythm id is started
// by the rhythm section's own starter for that id.
//
// A slot value comes from a file the user may have edited: every lookup takes any real, NaN and
// infinities included, and an id outside the table simply has no code and no action.

#include <string>
#include <string_view>

namespace velmo::favourites {

// The picture class of a slot value: rhythm (0, 80] and (180, 330], voice (80, 130], kit hit
// (130, 180]; anything else, 0 included, has none and leaves a pad's picture as it was.
enum class PictureClass { None, Rhythm, Voice, KitHit };
PictureClass pictureClassOf(double value);

// A pad's or a square's pictures by class; the picture for a value, or nullptr when it has none.
struct ClassPictures {
  const char* rhythm;
  const char* voice;
  const char* kitHit;
};
const char* classPictureOf(double value, const ClassPictures& pictures);

// Kinds of the ids in use; None for 0 and every value outside the table.
enum class IdKind { None, Rhythm, Voice, KitHit };
IdKind idKindOf(double value);

// The code of an id in use; "" for 0 (an empty pad shows nothing); nullptr for any other value.
const char* padCodeOf(double value);
// Cyan for rhythms, magenta for voices, yellow for kit hits (blend colours, blue x 65536 + green x 256
// + red); white for any other value.
int labelColourOf(double value);
// "N0:" (N, the digit zero) and two digits for 0 .. 130: the rhythm-list number of 0 .. 80, the
// voice-list number of 81 .. 130; "" for every other value.
std::string numberLabelOf(double value);

struct VoiceChoice {
  int voice;            // written to `nota`
  const char* picture;  // given to the voice display
};
// For 81 .. 130 only, else nullptr.
const VoiceChoice* voiceChoiceOf(double value);
// The hit of 131 .. 163, else nullptr.
const char* kitHitOf(double value);

// The list entry that produces an id in use (`b_ritim_N`, `b_ses_N`); "" for any other value.
std::string entryKindOf(double value);

// The kind that starts the rhythm of a rhythm id by the start protocol, built by the rhythm section.
std::string rhythmStarterOf(double value);

}  // namespace velmo::favourites
