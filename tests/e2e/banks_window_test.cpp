// The rhythm banks in the real window, on an X server of the test's own: the mouse switches banks A
// to E and to the classic banks, starts each bank's rhythm from a style button and the variations of a
// classic rhythm.

#include <gtest/gtest.h>

#include <fstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

TEST(BanksWindow, TheMouseSwitchesBanksAndPlaysTheirRhythmsAndTheVariations) {
  PrivateDisplay display;
  if (!display.ok()) GTEST_SKIP() << "no Xvfb on this machine";
  TempDir dir;
  std::string script = "frames 5\n";
  for (const char* bank : {"bankB_kapali", "bankC_kapali", "bankD_kapali", "bankE_kapali"})
    script += std::string("tap ") + bank + "\ntap aa_2_bos\nprint global abank\n";
  script +=
      "print count aa_2e\n"
      "tap o_bbb\ntap aa_3_bos\nprint count aa_3f\n"
      "tap o_varvar1_acik\ntap o_varvar3_acik\nprint global varvar\nprint count o_varvar3_acik\n"
      "tap bbankc\ntap aa_7_bos\nprint global abank\nprint count aa_7h\n";
  const std::string path = dir.path() + "/script.txt";
  std::ofstream(path) << script;
  auto result = runProcess(
      {VELMO_BINARY, "--screen", "room261", "--script", path, "--data-dir", dir.path() + "/data"},
      {"DISPLAY=" + display.display(), "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"}, 60);
  ASSERT_EQ(result.exitCode, 0) << result.err << result.out;
  std::vector<std::string> answers;
  for (const std::string& line : splitLines(result.out))
    if (line.find(" global ") != std::string::npos || line.find(" count ") != std::string::npos)
      answers.push_back(line.substr(line.find(' ', 2) + 1));
  EXPECT_EQ(answers,
            (std::vector<std::string>{"global abank 2", "global abank 3", "global abank 4", "global abank 5",
                                      "count aa_2e 1", "count aa_3f 1", "global varvar 2",
                                      "count o_varvar3_acik 1", "global abank 8", "count aa_7h 1"}));
}

}  // namespace
}  // namespace velmo::testing
