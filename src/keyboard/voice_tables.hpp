#pragma once
// The voice tables of the three white-key note players, one note table each, built once from rows of
// data. Voice ids are the ids the voice browser sets in `nota`.

#include "keyboard/note_table.hpp"
#include "keyboard/sample_set.hpp"

namespace velmo::keyboard {

// Voices 1..31: plain voices 1..25 and layered voices 26..31.
const NoteTable& whiteVoiceTable();
// Voices 32..40: layered voices 32..38 over the plain sets, plain voices 39 and 40.
const NoteTable& mixedVoiceTable();
// Voices 41..50: plain voices 41..49 and the drum kit, voice 50.
const NoteTable& newVoiceTable();

// The sample set of plain voice 1..25, which the layered voices of every player play as their layers.
const SampleSet& plainVoiceSet(int voice);

}  // namespace velmo::keyboard
