#pragma once
// The tour's note-name key in the keyboard screen's top-right corner. Its first release lights the
// sharp-key glow on itself, shows the note names (the note-name switch keeps its form), removes its hint
// and leaves the key invisible: `tus_kapa`, which still takes touches and, while bubble 6 of the tour
// shows, turns it into the repeat button on release. The key works whether the tour is on or off.
//   tus_aca / tus_kapa  the key, first and spent form (one family: no creation step between them)
//   tus_kapa_isik       the hint lit on the key until its first release
//   diyez_isik          the glow: fades in 0.2 .. 1 over frames 2 .. 12 and stays; timers 6..8 a caller
//                       may set fade it out to 0.8, 0.6, 0.4 and timer 9 removes it

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class NoteNameKey : public app::Object {
 public:
  void onStep() override;
  void onRelease(const core::PointerEvent&) override;
};

class SharpKeyGlow : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int index) override;
};

void registerNoteNameKey(core::KindRegistry& kinds);

}  // namespace velmo::shell
