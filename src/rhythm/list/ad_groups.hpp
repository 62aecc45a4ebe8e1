#pragma once
// The rhythm list's seven ad unlock groups (5 .. 11) of the app's one table: each group's flag and file,
// and the cover the list lays over its column while it is locked. The prompts a cover brings up are the
// voice browser's, reached by name.

#include <span>

#include "app/unlock_groups.hpp"

namespace velmo::rhythm::list {

using RhythmGroup = app::UnlockGroup;

// In the order the opening reads them: 5, 6, .., 11.
inline std::span<const RhythmGroup> rhythmGroups() {
  return app::rhythmListGroups();
}
// Group 0 (no group) is always unlocked.
inline bool rhythmGroupUnlocked(const app::Globals& g, int number) {
  return app::groupUnlocked(g, number);
}

}  // namespace velmo::rhythm::list
