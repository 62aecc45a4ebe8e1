#pragma once
// The keyboard screen's guided tour: hint bubbles that lead to mode tab B, bank 6, classic variation 3
// and the note-name key, then a repeat and a don't-show-again button. The rhythm controls remove and
// wake bubbles 2, 3, 5 and 6 by kind; the note-name key turns bubble 6 into the repeat button.
//   o_tan_t_m        bubble 1: clears `yok`, saves `renk` (the background placed before it has loaded
//                    it), fades in at frames 50..54; its release makes bubble 2 and hides itself; gone
//                    in any frame `yok` is 1 while it shows
//   o_tan2 .. o_tan6 bubbles 2..6; 3 and 4 go at creation when `yok` is 1; 4's press makes a hidden 6
//                    and becomes 5 at (0, 110); 6 hides itself at creation
//   o_tekrarla       repeat: 2 frames after creation the don't-show-again button above it; its release
//                    brings bubble 1 back and removes both buttons
//   o_daha_gosterme  while held `yok` is 1, saved when it changes; its release ends the tour
//   goster_ayar      loads `yok` at creation; gives each shown bubble 1 `tan1` or `boo`
//   savelik          while held saves `yok` and goes; placed nowhere (the don't-show-again button saves)

#include "app/context.hpp"
#include "platform/core/kind.hpp"

namespace velmo::shell {

class FirstBubble : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int index) override;
  void onStep() override;
  void onRelease(const core::PointerEvent&) override;
};

// Bubbles 2..6: what each does is in its row.
class TourBubble : public app::Object {
 public:
  void onCreate() override;
  void onPress(const core::PointerEvent&) override;
};

class RepeatButton : public app::Object {
 public:
  void onCreate() override;
  void onTimer(int index) override;
  void onRelease(const core::PointerEvent&) override;
};

class DontShowAgainButton : public app::Object {
 public:
  void onHeld(const core::PointerEvent&) override;
  void onRelease(const core::PointerEvent&) override;
};

class TourFlagLoader : public app::Object {
 public:
  void onCreate() override;
  void onStep() override;
};

class TourFlagSaver : public app::Object {
 public:
  void onHeld(const core::PointerEvent&) override;
};

// Bubble 6 becomes the repeat button, standing where the tour ends.
void turnIntoRepeatButton(core::World& world, core::Instance& bubble6);

void registerTourBubbles(core::KindRegistry& kinds);

}  // namespace velmo::shell
