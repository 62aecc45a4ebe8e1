// The desktop program in a real window, on an X server of the test's own.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

// The system's display libraries (D-Bus, GL drivers) keep allocations until exit, which the leak checker
// of a sanitizer build would count as ours.
constexpr const char* kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

std::vector<std::string> linesContaining(const std::string& text, const std::string& part) {
  std::vector<std::string> lines = splitLines(text);
  std::erase_if(lines, [&](const std::string& line) { return line.find(part) == std::string::npos; });
  return lines;
}

TEST(Window, OpensAndRunsTheFrameLoopUntilItsFrameBudgetIsSpent) {
  PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "no Xvfb on this machine";
  TempDir dir;
  auto result =
      runProcess({VELMO_BINARY, "--screen", "test_room", "--frames", "30", "--data-dir", dir.path()},
                 {"DISPLAY=" + display.display(), "SDL_AUDIODRIVER=dummy", kNoLeakCheck}, 60);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(linesContaining(result.err, "audio"), std::vector<std::string>{}) << result.err;
}

TEST(Window, RunsSilentAndSaysSoOnceWhenThereIsNoAudioDevice) {
  PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "no Xvfb on this machine";
  TempDir dir;
  auto result =
      runProcess({VELMO_BINARY, "--screen", "test_room", "--frames", "30", "--audio-buffer", "1024",
                  "--data-dir", dir.path()},
                 {"DISPLAY=" + display.display(), "SDL_AUDIODRIVER=no_such_driver", kNoLeakCheck}, 60);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  auto said = linesContaining(result.err, "velmo: no audio device");
  ASSERT_EQ(said.size(), 1u) << result.err;
  EXPECT_NE(said[0].find(": running silent"), std::string::npos) << said[0];
}

// Catalogued sounds whose baked files are missing: each one is named once, and the app runs on.
TEST(Window, ReportsEachCataloguedSoundWithoutAFileOnce) {
  namespace fs = std::filesystem;
  PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "no Xvfb on this machine";
  TempDir dir, assets, baked;
  fs::copy(fs::path(VELMO_E2E_DIR) / "../../assets/pictures", fs::path(assets.path()) / "pictures");
  fs::create_directories(fs::path(assets.path()) / "sounds");
  std::ofstream(fs::path(assets.path()) / "sounds/lost.tsv")
      << "lost_one\tnote\tnotes\nlost_two\thit\trhythm\n";
  auto result =
      runProcess({VELMO_BINARY, "--screen", "test_room", "--frames", "30", "--data-dir", dir.path()},
                 {"DISPLAY=" + display.display(), "SDL_AUDIODRIVER=dummy", "VELMO_ASSETS=" + assets.path(),
                  "VELMO_BAKED=" + baked.path(), kNoLeakCheck},
                 60);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(
      linesContaining(result.err, "velmo: sound"),
      (std::vector<std::string>{"velmo: sound lost_one: no file " + baked.path() + "/sounds/lost_one.wav",
                                "velmo: sound lost_two: no file " + baked.path() + "/sounds/lost_two.wav"}))
      << result.err;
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
