// The start-up chain through the real binary: from the loading screen to the name screen on a first
// run, to the keyboard once a nickname is confirmed, a release that skips the logo splash, the
// name-change road and its way back, and the keyboard screen's restart key.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "process.hpp"

namespace velmo::testing {
namespace {

struct ChainRun {
  int exitCode;
  std::vector<std::string> lines;
};

// Runs the script on a fresh data directory holding `confirmed` (the nickname-confirmed flag) when
// it is not negative.
ChainRun run(const std::string& script, double confirmed = -1, std::vector<std::string> extra = {}) {
  TempDir dir;
  std::string data = dir.path() + "/data";
  std::filesystem::create_directories(data);
  if (confirmed >= 0) std::ofstream(data + "/isims2.ini") << "[kayitx]\nkayitxx=" << confirmed << "\n";
  std::string path = dir.path() + "/script.txt";
  std::ofstream(path) << script;
  std::vector<std::string> argv = {VELMO_BINARY, "--headless", "--script", path, "--data-dir", data};
  argv.insert(argv.end(), extra.begin(), extra.end());
  auto result = runProcess(argv, {}, 60);
  return {result.exitCode, withoutAdStart(splitLines(result.out))};
}

std::vector<std::string> only(const std::vector<std::string>& lines, const std::string& event) {
  std::vector<std::string> out;
  for (const auto& line : lines)
    if (line.find(" " + event + " ") != std::string::npos) out.push_back(line);
  return out;
}

TEST(StartChain, FirstRunGoesFromTheLoadingScreenToTheNameScreen) {
  // Untouched, the banner's timer leaves the loading screen (a touch release there goes on at once,
  // through the start-up nameplate).
  ChainRun r = run("frames 252\n");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.lines, (std::vector<std::string>{
                         "F 0 screen room0",
                         "F 0 powersave off",
                         "F 0 play acilis_ses prio=0 loop=0 handle=1",
                         "F 0 play zillers prio=0 loop=0 handle=2",
                         "F 230 screen acilis",
                         "F 231 screen isimlik",
                         // The name screen's level counter counts the visit 20 frames in.
                         "F 251 ini atlats.ini Score Score2 1",
                         "F 251 ini levels.ini Score Score2 0",
                     }));
}

TEST(StartChain, WithANicknameConfirmedItRunsOnToTheKeyboard) {
  ChainRun r = run("frames 480\n", 1);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(only(r.lines, "screen"),
            (std::vector<std::string>{"F 0 screen room0", "F 230 screen acilis", "F 231 screen ilk_sahne",
                                      "F 471 screen room261"}));
  // The opening cascade plays on the logo screen.
  EXPECT_EQ(only(r.lines, "play").at(2), "F 231 play qorvitsesi prio=0 loop=0 handle=3");
}

TEST(StartChain, TheGateReadsTheFileNotWhatTheTourLeftInYok) {
  ChainRun r = run("set global yok 1\nframes 240\n");
  EXPECT_EQ(only(r.lines, "screen").back(), "F 231 screen isimlik");
}

TEST(StartChain, AReleaseOnTheLogoScreenSkipsToTheKeyboardAndSilencesTheOpening) {
  ChainRun r = run("frames 28\ntouch 0 down 600 400\nframes 1\ntouch 0 up\nframes 1\nframes 5\n", 1,
                   {"--screen", "ilk_sahne"});
  EXPECT_EQ(r.exitCode, 0);
  // The keyboard screen starts with its tour's first bubble saving the theme and its bank-A switch's
  // click; its gain knobs set their groups as they are made.
  std::vector<std::string> tail(r.lines.end() - 7, r.lines.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"F 30 stop qorvitsesi", "F 30 stop zillers",
                                            "F 30 screen room261", "F 30 ini Settings.ini Score Score2 0",
                                            "F 30 play dugme_ses prio=1 loop=0 handle=3", "F 30 gain bass 1",
                                            "F 30 gain rhythm 1"}));
}

TEST(StartChain, TheNameChangeRoadTakesDownTheBannerAndItsBackButtonReturnsThroughTheGate) {
  ChainRun r = run("frames 150\nframes 5\ntap oo_geriy\nframes 1\n", 1, {"--screen", "yuklenme_ekrani"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.lines, (std::vector<std::string>{
                         "F 0 screen yuklenme_ekrani",
                         "F 150 ad banner remove_banner",
                         "F 150 screen isimlik_geriye",
                         "F 157 screen acilis",
                         "F 158 screen ilk_sahne",
                         "F 158 play qorvitsesi prio=0 loop=0 handle=1",
                         "F 158 play intro_1 prio=0 loop=0 handle=2",
                     }));
}

TEST(StartChain, KeyCode82RestartsTheKeyboardScreenLongAfterTheCloudHasGone) {
  ChainRun r = run("frames 600\nkey 82 down\nframes 1\nkey 82 up\nframes 1\n", -1, {"--screen", "room261"});
  EXPECT_EQ(only(r.lines, "screen"),
            (std::vector<std::string>{"F 0 screen room261", "F 601 screen room261"}));
}

}  // namespace
}  // namespace velmo::testing
