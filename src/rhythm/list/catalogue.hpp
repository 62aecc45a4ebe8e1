#pragma once
// The 98 rhythms of the rhythm list as data: one row per list number, in list order. A row names the
// entry's two lines, the player it starts, how its tile widens in and what locks it.

#include <span>

namespace velmo::rhythm::list {

struct RhythmRow {
  int number;          // 1 .. 98: `b_ritim_<number>` and the tag "NO:%02d"
  const char* title;   // first line, bold
  const char* style;   // second line
  const char* player;  // the rhythm player kind the entry starts
  double popIn;        // width step per frame; 0: full size at once
  int group;           // ad unlock group 5 .. 11, 0 for none
  int pack;            // rhythm pack 1 .. 18 (the chord rhythms), 0 for none
};

inline constexpr int kRhythmCount = 98;
inline constexpr int kFirstChordRhythm = 81;

// Row of entry N is element N - 1.
std::span<const RhythmRow> rhythmCatalogue();

// NO for 1 .. 80, NO + 100 for the chord rhythms.
inline constexpr int favouriteIdOf(int number) {
  return number >= kFirstChordRhythm ? number + 100 : number;
}

}  // namespace velmo::rhythm::list
