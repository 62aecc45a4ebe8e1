#pragma once
// A rhythm loop's pattern (assets/rhythms/<name>.rhythm): a beat grid in the style's meter, one line of cells
// per track. The file format is described at the top of every pattern file; in short:
//
//   meter  9/8            beats per bar / the beat's note value
//   tempo  240            beats per minute; a beat must be a whole number of samples at 48 kHz
//   steps  2              grid cells per beat (the beat's samples must divide evenly)
//   bars   2
//   track  dum  drum:35                   a drum source (drum: or avl:), or a melodic one with its notes:
//   track  bass gm:0/33|lp=900  C2        (a chord: C4,E4,G4)
//   cells  dum  9.5.|..5.|....|9...       '1'-'9' a hit (velocity 14..127), '-' holds the note before,
//                                        '.' rest; '|' and blanks only help the eye; repeat for more bars

#include <cstddef>
#include <string>
#include <vector>

#include "support/note_name.hpp"

namespace velmo::bake {

struct RhythmHit {
  std::size_t cell = 0;    // from the loop's start
  std::size_t length = 1;  // cells, counting the held ones
  int velocity = 100;
};

struct RhythmTrack {
  std::string name;
  std::string source;            // as in the catalogue's source column
  std::vector<NotePitch> notes;  // empty for drum tracks
  std::vector<RhythmHit> hits;
};

struct RhythmPattern {
  int beatsPerBar = 4;
  int beatUnit = 4;
  int tempo = 120;
  int stepsPerBeat = 4;
  int bars = 1;
  std::vector<RhythmTrack> tracks;

  std::size_t beatFrames() const;
  std::size_t cellFrames() const { return beatFrames() / static_cast<std::size_t>(stepsPerBeat); }
  std::size_t cells() const { return static_cast<std::size_t>(bars * beatsPerBar * stepsPerBeat); }
  std::size_t loopFrames() const { return cells() * cellFrames(); }
};

// False with `error` ("path:line: why") when the file is missing or malformed.
bool readRhythmPattern(const std::string& path, RhythmPattern& pattern, std::string* error);

}  // namespace velmo::bake
