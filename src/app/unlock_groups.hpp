#pragma once
// The eleven ad unlock groups: four of the voice browser, seven of the rhythm list. A group stays locked
// (flag 0, its file 0 or missing) until one rewarded video has been shown for it; then it is unlocked
// for good. While locked, its list's opener lays a cover over its entries; the cover's release brings
// up the group's prompt, and the prompt's press asks for the video.

#include <cstdint>
#include <span>

#include "app/globals.hpp"
#include "platform/core/world.hpp"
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

// The group's flag as its file holds it: 1 only when the file says exactly 1; a missing, damaged or
// odd value (nan, 2, -1, 0.5) reads 0, so the group is locked with its cover and its prompt.
double readGroupFile(const services::Settings& settings, const UnlockGroup& group);

// What a list's opener does for each of its groups: a group unlocked in this run keeps its flag (and a
// file that lost the unlock's write gets it again); any other reads its file, and a locked group gets
// its cover at the cover's place.
void readGroupAndCoverIfLocked(core::World& world, Globals& g, services::Settings* settings,
                               const UnlockGroup& group);

// The touches that went down on a list entry while its group was locked, one bit per pointer. The press
// that unlocks a group through the prompt over an entry must not also choose that entry when it comes up.
class LockedTouches {
 public:
  void press(int pointer, bool unlocked) {
    if (unlocked)
      bits_ &= ~bit(pointer);
    else
      bits_ |= bit(pointer);
  }
  // A swipe's release reaches no entry; the touch is over all the same.
  void over(int pointer) { bits_ &= ~bit(pointer); }
  // True when the touch coming up went down while the group was locked.
  bool release(int pointer) {
    const bool locked = (bits_ & bit(pointer)) != 0;
    over(pointer);
    return locked;
  }

 private:
  static std::uint32_t bit(int pointer) { return pointer >= 0 && pointer < 32 ? 1u << pointer : 0; }
  std::uint32_t bits_ = 0;
};

}  // namespace velmo::app
