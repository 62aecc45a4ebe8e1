#pragma once
// Achievements: the triggers that decide once when their room starts (first completions, hard points,
// the Fidayda combo, the rank counter, the legend and fan counts), the combo saver of the Fidayda room,
// the six cards with their letter badges and use-it buttons, and how the cards stack.

#include "songgame/song_object.hpp"

namespace velmo::songgame {

// The first-completion trigger of song `oda`, "" for a song without one.
const char* firstCompletionTrigger(int oda);

void registerAchievementKinds(core::KindRegistry& kinds);

}  // namespace velmo::songgame
