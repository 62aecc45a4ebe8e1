#pragma once
// The eleven ad unlock groups: four of the voice browser, seven of the rhythm list. A group stays locked
// (flag 0, its file 0 or missing) until one rewarded video has been shown for it; then it is unlocked
// for good. While locked, its list's opener lays a cover over its entries; the cover's release brings
// up the group's prompt, and the prompt's press asks for the video.

#include <span>

#include "app/globals.hpp"
#include "platform/services/settings.hpp"

namespace velmo::app {

struct UnlockGroup {
  int number;               // 1 .. 11
  double Globals::*flag;    // `reklam_N`
  const char* file;         // `rek_N.ini`, section "Score", key "Score2"
  const char* cover;        // the ad-lock cover over the group's entries
  double coverX, coverY;    // where the list's opener lays it
  double coverPopIn;        // the cover's width step as it comes in; 0: full width at once
  const char* prompt;       // the ad-unlock prompt the cover brings up
  const char* pictures[3];  // the prompt's picture by language: Turkish, English, Arabic
};

// Groups 1 .. 11 in order; group N is element N - 1. The rhythm list's are 5 .. 11.
std::span<const UnlockGroup> unlockGroups();
// nullptr for a number outside 1 .. 11.
const UnlockGroup* unlockGroup(int number);

// The voice browser's groups are 1 .. 4.
inline constexpr int kVoiceGroupCount = 4;
std::span<const UnlockGroup> rhythmListGroups();

// A group counts as unlocked when its flag is 1; group 0 (no group) always is.
bool groupUnlocked(const Globals& g, int number);

// The group's flag as its file holds it (0 when the file or key is missing).
double readGroupFile(const services::Settings& settings, const UnlockGroup& group);

}  // namespace velmo::app
