#pragma once
// The checks every baked sound must pass, run over a set of catalogues and the directory they were baked
// into: the project's own (build/assets) and the baker's test catalogue (baked by the tests themselves).

#include <string>
#include <vector>

#include "support/audio_buffer.hpp"
#include "support/sound_catalogue.hpp"

namespace velmo::bake {

struct CatalogueSet {
  std::string catalogues;  // holds *.tsv
  std::string rhythms;     // holds the loop patterns
  std::string baked;       // holds sounds/<name>.wav
};

struct BakedSound {
  SoundRow row;
  AudioBuffer audio;
  int sampleRate = 0;
};

// Every row with its baked file; a row whose file is missing or unreadable is listed in `problems`.
std::vector<BakedSound> loadBakedSounds(const CatalogueSet& set, std::vector<std::string>& problems);

// One line per failed check, empty when all pass.
std::vector<std::string> checkFormat(const BakedSound& sound);
std::vector<std::string> checkLevels(const BakedSound& sound);
std::vector<std::string> checkEnds(const BakedSound& sound);
std::vector<std::string> checkPitch(const BakedSound& sound);
std::vector<std::string> checkLoop(const BakedSound& sound, const std::string& rhythms);
std::vector<std::string> checkLoudnessAcrossNotes(const std::vector<BakedSound>& sounds);

// A plucked or struck note (hold 0) and a drum hit ring out and end below -50 dB under their loudest moment;
// a note rings for its tail of 2.5 to 4 s (less only where the instrument has died away).
std::vector<std::string> checkRing(const BakedSound& sound);
// A held note (hold above 0) lasts 3 s or more when its hold is long, and takes 0.3 s or more to fall 40 dB
// once let go.
std::vector<std::string> checkHeld(const BakedSound& sound);
// A note tuned by its low partials: the fundamental, 2f and 3f each within 5 cents of their targets, measured
// by the phase each partial gains from one frame to the next (not by the baker's own spectral search).
std::vector<std::string> checkLowPartials(const BakedSound& sound);
// Every sound but a loop ends in a fade: where its final fade begins it is 40 dB or more under its peak.
std::vector<std::string> checkFadeOut(const BakedSound& sound);
// A held note (hold of 1 s or more) speaks at once, at its held level within 80 ms of its onset (a bowed
// string may take longer), and holds there without sinking far under it.
std::vector<std::string> checkHeldSpeaksAndHolds(const BakedSound& sound);
// Two sets of notes (named by prefix plus do..si) are not one recording: the envelopes of their notes of one
// name do not correlate as one recording's do, whatever filter sets them apart.
std::vector<std::string> checkDistinctRecordings(const std::vector<BakedSound>& sounds,
                                                 const std::string& first, const std::string& second);
// Every file's true peak at most -1 dBTP (a loop measured as it repeats).
std::vector<std::string> checkTruePeak(const BakedSound& sound);
// The loops' integrated loudness (as played) within 1.5 LU of each other.
std::vector<std::string> checkLoudnessAcrossLoops(const std::vector<BakedSound>& sounds);
// No two loops of one meter share a groove: their per-cell onset strengths in three bands (bass, body,
// jingles) correlate under `limit` at every shift by whole beats.
std::vector<std::string> checkDistinctGrooves(const std::vector<BakedSound>& sounds,
                                              const std::string& rhythms, double limit);

}  // namespace velmo::bake
