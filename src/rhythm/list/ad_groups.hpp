#pragma once
// The rhythm list's seven ad unlock groups: each group's flag and file, and the cover the list lays over
// its column while it is locked. The prompts a cover brings up are the voice browser's, reached by name.

#include <span>

#include "app/globals.hpp"

namespace velmo::rhythm::list {

struct RhythmGroup {
  int number;                  // 5 .. 11
  double app::Globals::*flag;  // `reklam_N`, 1 = unlocked
  const char* file;            // `rek_N.ini`, section "Score", key "Score2"
  const char* cover;
  double coverX, coverY;
  double coverPopIn;  // width step; 0: full width at once
  const char* prompt;
};

// In the order the opening reads them: 5, 6, .., 11.
std::span<const RhythmGroup> rhythmGroups();
// nullptr for a number that is not one of the list's groups.
const RhythmGroup* rhythmGroup(int number);
// Group 0 (no group) is always unlocked.
bool rhythmGroupUnlocked(const app::Globals& g, int number);

}  // namespace velmo::rhythm::list
