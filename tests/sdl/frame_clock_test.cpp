#include "platform/sdl/frame_clock.hpp"

#include <gtest/gtest.h>

namespace velmo::sdl {
namespace {

using namespace std::chrono;
using TimePoint = FrameClock::TimePoint;

// Simulated time: tick k of a rate lies at exactly k / rate seconds after the start.
TimePoint at(TimePoint start, std::int64_t tick, int perSecond, nanoseconds jitter = nanoseconds(0)) {
  return start +
         duration_cast<FrameClock::Clock::duration>(nanoseconds(tick * 1'000'000'000LL / perSecond) + jitter);
}

class FrameClockTest : public ::testing::Test {
 protected:
  void SetUp() override { clock.start(start); }
  // Frames asked for over ticks 1..count of the given rate.
  std::int64_t framesOver(std::int64_t count, int perSecond, nanoseconds jitter = nanoseconds(0)) {
    std::int64_t total = 0;
    for (std::int64_t k = 1; k <= count; ++k) total += clock.framesDue(at(start, k, perSecond, jitter));
    return total;
  }

  TimePoint start = TimePoint{} + hours(1);
  FrameClock clock{60};
};

TEST_F(FrameClockTest, NothingIsDueBeforeTheFirstPeriod) {
  EXPECT_EQ(clock.framesDue(start), 0);
  EXPECT_EQ(clock.framesDue(start + milliseconds(16)), 0);
  EXPECT_EQ(clock.nextDeadline(), at(start, 1, 60));
  EXPECT_EQ(clock.framesDue(start + microseconds(16667)), 1);
  EXPECT_EQ(clock.nextDeadline(), at(start, 2, 60));
}

TEST_F(FrameClockTest, OneFramePerSixtiethOfASecondWithoutDrift) {
  // Ten simulated minutes, each wake-up exactly on or slightly after its deadline.
  EXPECT_EQ(framesOver(36'000, 60), 36'000);
  EXPECT_EQ(framesOver(72'000, 60, microseconds(300)), 72'000 - 36'000);
  EXPECT_EQ(clock.droppedFrames(), 0);
}

TEST_F(FrameClockTest, IndependentOfHowOftenItIsAsked) {
  EXPECT_EQ(framesOver(1440, 144), 600);  // a 144 Hz loop still gets 60 frames a second
  clock.start(start);
  EXPECT_EQ(framesOver(300, 30), 600);  // a 30 Hz loop catches up two frames per wake-up
  EXPECT_EQ(clock.droppedFrames(), 0);
}

TEST_F(FrameClockTest, LongStallDropsTheBacklogAndResumesFromNow) {
  EXPECT_EQ(framesOver(10, 60), 10);
  TimePoint afterStall = at(start, 10, 60) + seconds(3);
  int due = clock.framesDue(afterStall);
  EXPECT_GE(due, 1);
  EXPECT_LE(due, FrameClock::kDefaultMaxCatchUp);
  EXPECT_GT(clock.droppedFrames(), 150);
  // The schedule starts again from the stall's end: one frame per period, no hidden backlog.
  EXPECT_EQ(clock.framesDue(afterStall + milliseconds(1)), 0);
  std::int64_t total = 0;
  for (std::int64_t k = 1; k <= 60; ++k) total += clock.framesDue(at(afterStall, k, 60));
  EXPECT_EQ(total, 60);
}

TEST_F(FrameClockTest, SmallDelayIsCaughtUpInFull) {
  EXPECT_EQ(clock.framesDue(at(start, 3, 60)), 3);
  EXPECT_EQ(clock.droppedFrames(), 0);
  EXPECT_EQ(clock.framesDue(at(start, 4, 60)), 1);
}

}  // namespace
}  // namespace velmo::sdl
