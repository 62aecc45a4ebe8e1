#pragma once
// When the window's next frame starts. Between frames the loop waits on input events (it does not
// sleep or spin) until the time this says; input is handed to the world as it arrives, and the world
// latches it at the start of the frame, just before the steps. A press or a release (a pointer or a
// key going down or up) lets the frame start early, once the clock's minimum gap since the last frame
// has passed, so a note sounds, or a tap whose action fires on its release acts, without waiting out
// the rest of the period; a frame with nothing new starts on its deadline. The change is still the
// frame's "pressed (released) in this frame": the early frame is the one that deadline would have
// run. A release that came with its press waits in the input queues for the frame after: the loop
// says so (inputStillQueued), and that frame may start early too.

#include "platform/sdl/frame_clock.hpp"
#include "platform/sdl/input_event.hpp"

namespace velmo::sdl {

class FramePacer {
 public:
  using TimePoint = FrameClock::TimePoint;

  explicit FramePacer(int framesPerSecond) : clock_(framesPerSecond) {}

  void start(TimePoint now) { clock_.start(now); }
  // Input the world has been given.
  void inputArrived(const InputEvent& event);
  // After frames ran: whether a press or release is still queued for a later frame (one pointer or
  // key changes at most once a frame).
  void inputStillQueued(bool queued) { changeWaiting_ = changeWaiting_ || queued; }
  // Frames to run at `now`: 0 until wakeTime(), then usually 1 (more after a stall, to catch up).
  int framesDue(TimePoint now);
  // Until when the loop may wait for events before asking again.
  TimePoint wakeTime() const;
  bool changeWaiting() const { return changeWaiting_; }
  const FrameClock& clock() const { return clock_; }

 private:
  FrameClock clock_;
  bool changeWaiting_ = false;
};

}  // namespace velmo::sdl
