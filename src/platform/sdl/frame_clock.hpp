#pragma once
// The fixed 60 Hz schedule on the steady clock, whatever the display's refresh rate. It only
// answers "how many frames are due now"; the caller sleeps and runs them. Deadlines are computed
// from one anchor (anchor + n seconds / 60), so they never drift. When the program falls more than
// a few frames behind (a stall, a debugger, a suspended laptop) the backlog is dropped and the
// schedule starts afresh from now, instead of running hundreds of frames to catch up.

#include <chrono>
#include <cstdint>

namespace velmo::sdl {

class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;
  using TimePoint = Clock::time_point;

  static constexpr int kDefaultMaxCatchUp = 4;

  explicit FrameClock(int framesPerSecond, int maxCatchUp = kDefaultMaxCatchUp);

  // The first frame falls due one period after `now`.
  void start(TimePoint now);
  // Frames to run at `now` (0 .. maxCatchUp); the schedule moves past them.
  int framesDue(TimePoint now);
  TimePoint nextDeadline() const { return deadline(count_ + 1); }
  // Frames dropped so far because the program fell too far behind.
  std::int64_t droppedFrames() const { return dropped_; }

 private:
  TimePoint deadline(std::int64_t frame) const;

  int fps_;
  int maxCatchUp_;
  TimePoint anchor_{};
  std::int64_t count_ = 0;  // frames handed out since the anchor
  std::int64_t dropped_ = 0;
};

// Sleeps until `when`: the operating system's sleep for the bulk, then yields for the last
// millisecond or so, which the system sleep cannot hit precisely.
void sleepUntil(FrameClock::TimePoint when);

}  // namespace velmo::sdl
