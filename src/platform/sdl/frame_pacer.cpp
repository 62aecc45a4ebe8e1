/*
 * Adds one flag to the frame clock: a press or release is waiting, so the next frame may start
 * before its deadline. Moves leave the flag alone.
 */
#include "platform/sdl/frame_pacer.hpp"

#include <algorithm>

namespace velmo::sdl {

void FramePacer::inputArrived(const InputEvent& event) {
  using T = InputEvent::Type;
  if (event.type == T::PointerDown || event.type == T::KeyDown || event.type == T::PointerUp ||
      event.type == T::KeyUp)
    changeWaiting_ = true;
}

int FramePacer::framesDue(TimePoint now) {
  int due = clock_.framesDue(now);
  if (due == 0 && changeWaiting_ && clock_.startEarly(now)) due = 1;
  if (due > 0) changeWaiting_ = false;  // the frames about to run latch it
  return due;
}

FramePacer::TimePoint FramePacer::wakeTime() const {
  if (!changeWaiting_) return clock_.nextDeadline();
  // After a late frame the deadline can come before the minimum gap ends, so the sooner of the two
  // counts.
  return std::min(clock_.earliestEarlyStart(), clock_.nextDeadline());
}

}  // namespace velmo::sdl
