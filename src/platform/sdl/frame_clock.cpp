/*
 * Counts frames against deadlines worked out from a single anchor. count_ is the number of frames
 * handed out since then, and both framesDue() and startEarly() advance it, so a frame started
 * early is not handed out again at its deadline.
 */
#include "platform/sdl/frame_clock.hpp"

#include <algorithm>

namespace velmo::sdl {

FrameClock::FrameClock(int framesPerSecond, int maxCatchUp, Clock::duration minGap)
    : fps_(std::max(1, framesPerSecond)), maxCatchUp_(std::max(1, maxCatchUp)), minGap_(minGap) {}

void FrameClock::start(TimePoint now) {
  anchor_ = now;
  count_ = 0;
  lastStart_ = now;
}

bool FrameClock::startEarly(TimePoint now) {
  if (now < earliestEarlyStart()) return false;
  ++count_;
  lastStart_ = now;
  return true;
}

FrameClock::TimePoint FrameClock::deadline(std::int64_t frame) const {
  using namespace std::chrono;
  return anchor_ + duration_cast<Clock::duration>(nanoseconds(frame * 1'000'000'000LL / fps_));
}

int FrameClock::framesDue(TimePoint now) {
  if (now < deadline(count_ + 1)) return 0;
  using namespace std::chrono;
  // Every frame whose deadline has passed: the largest n with deadline(n) <= now.
  auto sinceAnchor = duration_cast<nanoseconds>(now - anchor_).count();
  // Truncation can leave this one short: at 60 a second deadline(1) is 16,666,666 ns, which gives
  // 999,999,960 / 1,000,000,000 = 0, and the loop below lifts it to 1.
  std::int64_t reached = sinceAnchor * fps_ / 1'000'000'000LL;
  while (deadline(reached + 1) <= now) ++reached;  // rounding in deadline()
  while (reached > count_ && deadline(reached) > now) --reached;
  std::int64_t due = reached - count_;
  lastStart_ = now;
  if (due > maxCatchUp_) {
    dropped_ += due - maxCatchUp_;
    start(now);
    return maxCatchUp_;
  }
  count_ = reached;
  return static_cast<int>(due);
}

}  // namespace velmo::sdl
