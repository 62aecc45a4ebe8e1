// A song room through the real binary: the frames of the start, the pause and the resume as the log
// shows them, the speed kept over a resume, a quick voice played in the menu, and a restart.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "process.hpp"

namespace velmo::testing {
namespace {

std::vector<std::string> runRoom(const std::string& script) {
  TempDir dir;
  std::string path = dir.path() + "/script.txt";
  std::ofstream(path) << script;
  auto result = runProcess({VELMO_BINARY, "--headless", "--script", path, "--data-dir", dir.path() + "/data",
                            "--screen", "ders4_adanali"},
                           {}, 60);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  return splitLines(result.out);
}

// The frame of the first line from `from` on whose event (after "F n ") is `event`, or -1.
long frameOf(const std::vector<std::string>& lines, const std::string& event, long from = 0) {
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string f;
    long frame = -1;
    in >> f >> frame;
    std::string rest;
    std::getline(in, rest);
    if (frame >= from && rest == " " + event) return frame;
  }
  return -1;
}

TEST(SongRoomDriver, StartPauseAndResumeKeepTheirFrames) {
  auto lines = runRoom(
      "frames 1\ntouch 0 down baslat_dersi\nframes 1\nprint global sol\ntouch 0 up\n"
      "frames 99\nprint count o_tus_3\nframes 1\nprint count o_tus_1\n"  // +99, +100
      "frames 39\nprint global drv\n"                                    // +139
      "frames 1\nprint global drv\n"                                     // +140
      "frames 100\n"
      "touch 0 down dd_menu\nframes 1\nprint global ak\ntouch 0 up\nframes 30\n"
      "touch 0 down dd_menu2\nframes 1\nprint global sol\ntouch 0 up\n"  // the close, frame R
      "frames 14\nprint global ak\nframes 1\nprint global ak\n"          // R+14, R+15
      "frames 99\nprint count o_tus_3\nframes 1\nprint count o_tus_3\n"  // R+114, R+115
      "frames 25\n");                                                    // R+140
  long press = frameOf(lines, "global sol 1");
  ASSERT_GT(press, 0);
  EXPECT_EQ(frameOf(lines, "count o_tus_3 0"), press + 99);
  EXPECT_EQ(frameOf(lines, "count o_tus_1 0"), press + 100);
  EXPECT_EQ(frameOf(lines, "global drv 0"), press + 139);
  EXPECT_EQ(frameOf(lines, "global drv -3"), press + 140);
  EXPECT_EQ(frameOf(lines, "resumeall"), press + 140);
  long paused = frameOf(lines, "pauseall");
  EXPECT_EQ(frameOf(lines, "global ak 4"), paused);
  long close = frameOf(lines, "global sol 1", paused);
  ASSERT_GT(close, paused);
  EXPECT_EQ(frameOf(lines, "global ak 4", close), close + 14);
  EXPECT_EQ(frameOf(lines, "global ak 0", close), close + 15);
  EXPECT_EQ(frameOf(lines, "count o_tus_3 0", close), close + 114);
  EXPECT_EQ(frameOf(lines, "ini Settings2.ini Score Score3 0", close), close + 115);
  EXPECT_NE(frameOf(lines, "count o_tus_3 0", close + 115), close + 115);
  EXPECT_EQ(frameOf(lines, "resumeall", close), close + 140);
}

TEST(SongRoomDriver, SpeedTwoOutlastsTheResumeAndAQuickVoicePlaysAtOnce) {
  auto lines = runRoom(
      "frames 25\ntap dd_menu\nframes 20\ntap o_nota_hizi\nframes 20\ntap o_xx\n"
      "tap o_ses_degis\nframes 20\ntap o_ss_piano\nkey 96 down\nframes 1\nkey 96 up\n"
      "tap dd_menu2\nframes 120\nprint global ak\n"
      "tap o_tekrar_sarki\nframes 30\n");
  long paused = frameOf(lines, "pauseall");
  ASSERT_GT(paused, 0);
  // Played in the menu: no resume comes before it.
  bool piano = false;
  for (const std::string& line : lines) piano = piano || line.find(" play pi_do ") != std::string::npos;
  EXPECT_TRUE(piano);
  EXPECT_GT(frameOf(lines, "ini Settings2.ini Score Score3 2", paused), paused);
  EXPECT_GT(frameOf(lines, "global ak 2", paused), paused);
  // The restart: the room starts again at speed 0 and pays nothing more; the paused sound is let go.
  int rewards = 0;
  for (const std::string& line : lines) rewards += line.find(" ini vmoney.ini ") != std::string::npos;
  EXPECT_EQ(rewards, 1);
  long restart = frameOf(lines, "screen ders4_adanali", paused);
  EXPECT_GT(restart, paused);
  EXPECT_GE(frameOf(lines, "stopall", paused), 0);
}

}  // namespace
}  // namespace velmo::testing

namespace velmo::testing {
namespace {

// A song room opened straight from the command line finds its first-visit flag loaded: the first
// start pays 50 points, the next ones nothing.
TEST(SongRoom, OpenedStraightAwayPaysItsFirstVisitOnce) {
  TempDir dir;
  const std::string script = dir.path() + "/script.txt";
  std::ofstream(script) << "frames 2\nprint global vpara\n";
  for (const char* expected : {"global vpara 50", "global vpara 50", "global vpara 50"}) {
    auto result = runProcess({VELMO_BINARY, "--headless", "--script", script, "--data-dir",
                              dir.path() + "/data", "--screen", "ders4_adanali"},
                             {}, 60);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find(std::string(" ") + expected + "\n"), std::string::npos) << result.out;
  }
}

}  // namespace
}  // namespace velmo::testing
