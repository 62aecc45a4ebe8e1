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

}  // namespace velmo::bake
