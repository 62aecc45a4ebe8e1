#pragma once
// The idle style button `aa_N_bos`: a press silences everything, idles the other styles' players and
// turns the button into the player of its style in the current bank; a held touch silences and idles
// every frame but starts nothing. Neither touches `global.kapkap`.

namespace velmo::rhythm {

class RhythmForm;

void pressStyleButton(RhythmForm& button);
void holdStyleButton(RhythmForm& button);

}  // namespace velmo::rhythm
