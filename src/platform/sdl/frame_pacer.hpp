#pragma once
// When the window's next frame starts. Between frames the loop waits on input events (it does not
// sleep or spin) until the time this says; input is handed to the world as it arrives, and the world
// latches it at the start of the frame, just before the steps. A press (a pointer or a key going
// down) lets the frame start early, once the clock's minimum gap since the last frame has passed, so
// a note sounds without waiting out the rest of the period; every other frame starts on its
// deadline. The press is still the frame's "pressed in this frame": the early frame is the one that
// deadline would have run, and a release that came with it waits for the frame after, as the input
// queues already have it.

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
  // Frames to run at `now`: 0 until wakeTime(), then usually 1 (more after a stall, to catch up).
  int framesDue(TimePoint now);
  // Until when the loop may wait for events before asking again.
  TimePoint wakeTime() const;
  bool pressWaiting() const { return pressWaiting_; }
  const FrameClock& clock() const { return clock_; }

 private:
  FrameClock clock_;
  bool pressWaiting_ = false;
};

}  // namespace velmo::sdl
