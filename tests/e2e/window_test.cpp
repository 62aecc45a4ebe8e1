// The desktop program in a real window, on an X server of the test's own.

#include <gtest/gtest.h>

#include "process.hpp"

namespace velmo::testing {
namespace {

TEST(Window, OpensAndRunsTheFrameLoopUntilItsFrameBudgetIsSpent) {
  PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "no Xvfb on this machine";
  TempDir dir;
  auto result = runProcess(
      {VELMO_BINARY, "--screen", "test_room", "--frames", "30", "--data-dir", dir.path()},
      // The system's display libraries (D-Bus, GL drivers) keep allocations until
      // exit, which the leak checker of a sanitizer build would count as ours.
      {"DISPLAY=" + display.display(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"}, 60);
  EXPECT_EQ(result.exitCode, 0) << result.err;
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
  TempDir dir;
  auto result = runProcess({VELMO_BINARY, "--frames", "5", "--data-dir", dir.path()},
                           {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}, 60);
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("velmo: cannot open a window"), std::string::npos) << result.err;
}

}  // namespace
}  // namespace velmo::testing
