/*
 * Turns players back to idle by walking the table of forms and calling idle() on the instances
 * found for each kind that passes. One pass filters by a rule's banks and style; the other takes
 * no rule, and spares detached players and forms of bank 0.
 */
#include "rhythm/controls/idling.hpp"

#include "rhythm/players/rhythm_form.hpp"

namespace velmo::rhythm {

//                                           bank:  -      A     B     C     D     E     F     G     H
const IdleRule kStylePressIdles{
    "style press", {false, true, true, true, true, true, true, true, true}, false, true};
const IdleRule kStyleHeldIdles{
    "style held", {false, true, true, true, true, true, true, true, false}, false, true};
const IdleRule kStopBlockFirstIdles{
    "stop block", {false, false, true, false, true, false, false, false, false}, false, false};
const IdleRule kStopBlockIdles{
    "stop block", {false, true, true, true, true, true, true, true, true}, true, false};

void idlePlayers(core::World& world, const IdleRule& rule, int style) {
  for (const Form& f : rhythmForms()) {
    if (f.type == FormType::Idle) continue;
    if (rule.otherStylesOnly && f.style == style) continue;
    // Bank 0 is decided by listOnly instead of the array. With kStyleHeldIdles and style 3, a
    // style 5 player idles in bank 2 but not in bank 8, whose entry is false.
    if (f.bank == 0 ? !rule.listOnly : !rule.banks[f.bank]) continue;
    for (core::Instance* i : world.all(f.kind))
      if (auto* player = dynamic_cast<RhythmForm*>(i)) player->idle();
  }
}

void idleButtonPlayers(core::World& world) {
  for (const Form& f : rhythmForms()) {
    if (f.type != FormType::Player || f.bank == 0) continue;
    for (core::Instance* i : world.all(f.kind))
      if (auto* player = dynamic_cast<RhythmForm*>(i); player && !player->detached) player->idle();
  }
}

}  // namespace velmo::rhythm
