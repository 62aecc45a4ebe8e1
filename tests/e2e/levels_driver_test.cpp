// The rhythm section's level controls and covers through the real binary, on both keyboard screens:
// the two knobs turned by a held finger set their groups (the notes never), the voice fader's handle
// lights its lamps, and the cover plates come with a lost connection.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

std::vector<std::string> run(const std::string& screen, const std::string& script) {
  const std::vector<std::string> lines = runOnScreen(screen, script);
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string f, frame, event;
    in >> f >> frame >> event;
    if (event == "gain" || event == "global") out.push_back(line);
  }
  return out;
}

TEST(LevelsDriverTest, TheKnobsSetTheRhythmAndItsBassAndTheFaderLightsItsLamps) {
  for (const char* screen : {"room261", "room261_siyah"}) {
    // The volume knob stands at (628, 120), the bass knob at (580, 120); the voice fader's handle at
    // (27, 96) at the top of its travel.
    const std::string script =
        "frames 10\n"
        "touch 1 down 612 120\nframes 2\ntouch 1 up\nframes 1\n"  // left of the volume knob: 40
        "touch 1 down 580 136\nframes 2\ntouch 1 up\nframes 1\n"  // under the bass knob: 20
        "touch 2 down 27 97\nframes 1\ntouch 2 move 27 200\nframes 3\ntouch 2 up\nframes 2\n"
        "print global ses_lamba_sayisi\nprint global ritim_lamba_sayisi\n";
    EXPECT_EQ(run(screen, script),
              (std::vector<std::string>{"F 0 gain bass 1", "F 0 gain rhythm 1", "F 11 gain rhythm 0.4",
                                        "F 14 gain bass 0.2", "F 22 global ses_lamba_sayisi 2",
                                        "F 22 global ritim_lamba_sayisi 7"}))
        << screen;
  }
}

TEST(LevelsDriverTest, TheCoverPlatesShowOfflineInTheScreenshot) {
  TempDir dir;
  const std::string shots = dir.path();
  std::string path = dir.path() + "/script.txt";
  std::ofstream(path) << "frames 60\nscreenshot " << shots << "/on.png\nnet off\nframes 1\nscreenshot "
                      << shots << "/off.png\n";
  auto result = runProcess({VELMO_BINARY, "--headless", "--script", path, "--data-dir", dir.path() + "/data",
                            "--screen", "room261"},
                           {}, 60);
  ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
  std::ifstream on(shots + "/on.png", std::ios::binary), off(shots + "/off.png", std::ios::binary);
  std::string a((std::istreambuf_iterator<char>(on)), {}), b((std::istreambuf_iterator<char>(off)), {});
  ASSERT_FALSE(a.empty());
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace velmo::testing
