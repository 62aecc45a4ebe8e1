#pragma once
// Which rhythm players each control turns back into idle style buttons, as a table of rules, and the
// pass that applies one. Idling stops no loop: every caller stops all sound in the same step.

#include "platform/core/world.hpp"

namespace velmo::rhythm {

struct IdleRule {
  const char* caller;
  bool banks[9];         // by `global.abank` 1..8 (index 0 unused)
  bool listOnly;         // the list-only and chord-rhythm players `aa_8h_2` .. `aa_8h_21`
  bool otherStylesOnly;  // leaves the caller's own style alone
};

// A style button's press: the other styles in all eight banks.
extern const IdleRule kStylePressIdles;
// A style button held: the other styles in banks 1..7 (bank-8 players keep their form).
extern const IdleRule kStyleHeldIdles;
// The rhythm stop block: every player, its first pass banks D then B, the second everything else.
extern const IdleRule kStopBlockFirstIdles;
extern const IdleRule kStopBlockIdles;

// Idles every instance of every player kind the rule names; `style` is the caller's style (0: none).
void idlePlayers(core::World& world, const IdleRule& rule, int style = 0);
// Every player that stands on a style button, whatever its bank, back to its idle button. A control
// that stops all sound without idling every player runs it too: a button left in its player form
// would look as if it played, silent and deaf to presses. Detached players are left alone.
void idleButtonPlayers(core::World& world);

}  // namespace velmo::rhythm
