#pragma once
// A slide: after `wait` frames (none for 0) the object moves sideways at `hspeed` px a frame for
// `frames` frames and stops. The objects are laid out off screen, where the slide starts.

#include "platform/core/instance.hpp"

namespace velmo::shell {

struct Slide {
  int wait;
  double hspeed;
  int frames;
};

class SlideIn {
 public:
  // Clear of the timers the objects use. The stop timer comes first: armed while the wait timer fires,
  // it is not counted down in that same frame.
  static constexpr int kStopTimer = 8, kWaitTimer = 9;

  static void start(core::Instance& i, const Slide& s) {
    if (s.wait > 0)
      i.setTimer(kWaitTimer, s.wait);
    else
      move(i, s);
  }
  // Returns whether the timer was the slide's.
  static bool onTimer(core::Instance& i, const Slide& s, int timer) {
    if (timer == kWaitTimer)
      move(i, s);
    else if (timer == kStopTimer)
      i.setMotion(0, 0);
    return timer == kWaitTimer || timer == kStopTimer;
  }

 private:
  static void move(core::Instance& i, const Slide& s) {
    i.setMotion(s.hspeed, 0);
    i.setTimer(kStopTimer, s.frames);
  }
};

}  // namespace velmo::shell
