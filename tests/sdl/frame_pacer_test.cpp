#include "platform/sdl/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/silent_sound.hpp"
#include "platform/core/world.hpp"
#include "platform/sdl/world_input.hpp"

namespace velmo::sdl {
namespace {

using namespace std::chrono;
using TimePoint = FrameClock::TimePoint;

constexpr int kCode = 96;

// Notes what the frame it runs in saw of the key, and counts its timer, rearmed every frame.
struct Trace {
  std::vector<std::string> lines;
  int timerFires = 0;
};

class KeyWatcher : public core::Instance {
 public:
  Trace& trace() const { return *static_cast<Trace*>(world().userData()); }
  void onCreate() override { timers[0] = 1; }
  void onTimer(int) override {
    ++trace().timerFires;
    timers[0] = 1;
  }
  void onKeyPress(int code) override { note("press", code); }
  void onKeyRelease(int code) override { note("release", code); }

 private:
  void note(const char* what, int code) {
    trace().lines.push_back("F" + std::to_string(world().frameNumber()) + " " + what + " " +
                            std::to_string(code));
  }
};

// The desktop loop's scheme on simulated time: input reaches the world and the pacer as it arrives,
// and frames run whenever the pacer says they are due.
class FramePacerTest : public ::testing::Test {
 protected:
  FramePacerTest() {
    kinds.add<KeyWatcher>("watcher");
    screens.add("s");
    screens.place("s", "watcher", 0, 0);
    world_ = std::make_unique<core::World>(core::WorldParts{kinds, screens, pictures, sound, {}});
    input_ = std::make_unique<WorldInput>(world_->pointers(), world_->keys());
    world_->setUserData(&trace);
    world_->start("s");
    pacer.start(start);
  }

  TimePoint at(double ms) const {
    return start + duration_cast<FrameClock::Clock::duration>(duration<double, std::milli>(ms));
  }
  // Runs the loop up to `ms`, checking every tenth of a millisecond, as an event wait would wake.
  void runUntil(double ms) {
    for (; now <= ms; now += 0.1) {
      int due = pacer.framesDue(at(now));
      for (int i = 0; i < due; ++i) {
        world_->frame();
        frameStarts.push_back(now);
        pacer.inputStillQueued(world_->pointers().transitionQueued() || world_->keys().transitionQueued());
      }
    }
  }
  void key(double ms, bool down) {
    runUntil(ms);
    InputEvent e;
    e.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
    e.key = kCode;
    input_->apply(e);
    pacer.inputArrived(e);
  }

  core::KindRegistry kinds;
  core::ScreenRegistry screens;
  gfx::PictureCatalogue pictures;
  audio::SilentSound sound;
  std::unique_ptr<core::World> world_;  // made once its kinds are registered
  std::unique_ptr<WorldInput> input_;
  Trace trace;
  TimePoint start = TimePoint{} + hours(1);
  FramePacer pacer{60};
  double now = 0;
  std::vector<double> frameStarts;  // ms
};

TEST_F(FramePacerTest, APressStartsTheNextFrameEarlyAndIsPressedInIt) {
  runUntil(20);  // frame 1 at 16.7 ms
  ASSERT_EQ(frameStarts.size(), 1u);
  key(25, true);  // 8 ms after it, long before frame 2's 33.3 ms
  runUntil(26);
  ASSERT_EQ(frameStarts.size(), 2u);
  EXPECT_NEAR(frameStarts[1], 25, 0.2);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"F2 press 96"}));
  key(40, false);
  runUntil(70);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"F2 press 96", "F3 release 96"}));
}

TEST_F(FramePacerTest, APressAndReleaseBetweenTwoFramesArePressedInOneAndReleasedInTheNext) {
  runUntil(17);  // frame 1 at 16.7 ms
  key(17.5, true);
  key(18.5, false);  // both before the minimum gap has passed
  runUntil(60);
  ASSERT_GE(frameStarts.size(), 3u);
  EXPECT_GE(frameStarts[1] - frameStarts[0], 4 - 0.05);  // never closer than the minimum gap
  EXPECT_LT(frameStarts[1], 22);                         // but started early
  // The release the queue held back gets an early frame of its own, the minimum gap later.
  EXPECT_GE(frameStarts[2] - frameStarts[1], 4 - 0.05);
  EXPECT_LT(frameStarts[2], 26);
  EXPECT_EQ(trace.lines, (std::vector<std::string>{"F2 press 96", "F3 release 96"}));
}

TEST_F(FramePacerTest, AReleaseStartsTheNextFrameEarlyIsReleasedInItAndTimersRunOnce) {
  // A second of taps whose press and release each fall in a period of their own, well before its
  // deadline: every release frame starts early too.
  std::vector<double> releases;
  for (int k = 1; k < 58; k += 3) {
    key(k * 1000.0 / 60 + 5, true);
    releases.push_back((k + 1) * 1000.0 / 60 + 5);
    key(releases.back(), false);
  }
  runUntil(1050 - 0.05);
  EXPECT_EQ(frameStarts.size(), 62u);
  EXPECT_EQ(trace.timerFires, 62);
  EXPECT_EQ(world_->frameNumber(), 62);
  for (std::size_t i = 1; i < frameStarts.size(); ++i)
    EXPECT_GE(frameStarts[i] - frameStarts[i - 1], 4 - 0.05);
  // Each release is seen in the frame that started at once for it, and only there.
  int seen = 0;
  for (const std::string& line : trace.lines) {
    if (line.find("release") == std::string::npos) continue;
    const int frame = std::stoi(line.substr(1));
    ASSERT_LT(static_cast<std::size_t>(seen), releases.size());
    EXPECT_NEAR(frameStarts[static_cast<std::size_t>(frame - 1)], releases[static_cast<std::size_t>(seen)],
                0.15)
        << line;
    ++seen;
  }
  EXPECT_EQ(static_cast<std::size_t>(seen), releases.size());
}

TEST_F(FramePacerTest, AFrameStartedEarlyTakesItsDeadlinesPlaceAndRunsTimersOnce) {
  // A second with a press in every other period, each well before its frame's deadline.
  for (int k = 1; k < 60; k += 2) {
    key(k * 1000.0 / 60 + 6, true);
    key(k * 1000.0 / 60 + 9, false);
  }
  // Each early frame took a later deadline's place: once the input has stopped, the frames run are
  // exactly the deadlines passed, 62 by 1050 ms.
  runUntil(1050 - 0.05);
  EXPECT_EQ(frameStarts.size(), 62u);  // 60 frames a second all the same
  EXPECT_EQ(trace.timerFires, 62);     // one tick of the timer per frame, early or not
  EXPECT_EQ(world_->frameNumber(), 62);
  for (std::size_t i = 1; i < frameStarts.size(); ++i)
    EXPECT_GE(frameStarts[i] - frameStarts[i - 1], 4 - 0.05);
  EXPECT_EQ(std::count_if(trace.lines.begin(), trace.lines.end(),
                          [](const std::string& l) { return l.find("press") != std::string::npos; }),
            30);
}

TEST_F(FramePacerTest, WithNoPressItWaitsForTheDeadline) {
  runUntil(10);
  EXPECT_TRUE(frameStarts.empty());
  EXPECT_EQ(pacer.wakeTime(), pacer.clock().nextDeadline());
  InputEvent move;
  move.type = InputEvent::Type::PointerMove;
  pacer.inputArrived(move);  // only a press or a release starts a frame early
  EXPECT_FALSE(pacer.changeWaiting());
  runUntil(20);
  ASSERT_EQ(frameStarts.size(), 1u);
  EXPECT_NEAR(frameStarts[0], 1000.0 / 60, 0.15);
}

}  // namespace
}  // namespace velmo::sdl
