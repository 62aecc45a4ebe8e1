#pragma once
// The fixed 60 Hz schedule on the steady clock, whatever the display's refresh rate. It only
// answers "how many frames are due now"; the caller waits and runs them. Deadlines are computed
// from one anchor (anchor + n seconds / 60), so they never drift. When the program falls more than
// a few frames behind (a stall, a debugger, a suspended laptop) the backlog is dropped and the
// schedule starts afresh from now, instead of running hundreds of frames to catch up.
//
// A frame may also start early, when a press is waiting: it takes the next deadline's place, so the
// rate stays exactly 60 a second on average and a timer still counts one tick per frame, but the
// press is heard without waiting out the rest of the period. Two frames never start closer than the
// minimum gap, so a burst of presses cannot race the app ahead.

#include <chrono>
#include <cstdint>

namespace velmo::sdl {

class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;
  using TimePoint = Clock::time_point;

  static constexpr int kDefaultMaxCatchUp = 4;
  static constexpr std::chrono::milliseconds kDefaultMinGap{4};

  explicit FrameClock(int framesPerSecond, int maxCatchUp = kDefaultMaxCatchUp,
                      Clock::duration minGap = kDefaultMinGap);

  // The first frame falls due one period after `now`.
  void start(TimePoint now);
  // Frames to run at `now` (0 .. maxCatchUp); the schedule moves past them.
  int framesDue(TimePoint now);
  TimePoint nextDeadline() const { return deadline(count_ + 1); }
  // The earliest moment a frame may start ahead of its deadline: the minimum gap after the last one.
  TimePoint earliestEarlyStart() const { return lastStart_ + minGap_; }
  // Starts the next frame now, ahead of its deadline, if the minimum gap has passed: true when it
  // did (the frame is then the one that deadline would have run), false when the caller must wait.
  // Asked when framesDue() found nothing due.
  bool startEarly(TimePoint now);
  // Frames dropped so far because the program fell too far behind.
  std::int64_t droppedFrames() const { return dropped_; }

 private:
  TimePoint deadline(std::int64_t frame) const;

  int fps_;
  int maxCatchUp_;
  Clock::duration minGap_;
  TimePoint anchor_{};
  TimePoint lastStart_{};   // when the last frame was handed out
  std::int64_t count_ = 0;  // frames handed out since the anchor
  std::int64_t dropped_ = 0;
};

}  // namespace velmo::sdl
