// Black-key mode through the real binary: the road from the white keyboard through the chooser to the
// black keys and back, and what the black keys play there, read from the driver's log.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "process.hpp"

namespace velmo::testing {
namespace {

// The log lines of one run from the white keyboard, without their frame numbers.
std::vector<std::string> run(const std::string& script) {
  TempDir dir;
  std::string path = dir.path() + "/script.txt";
  std::ofstream(path) << script;
  auto result = runProcess({VELMO_BINARY, "--headless", "--script", path, "--data-dir", dir.path() + "/data",
                            "--screen", "room261"},
                           {}, 60);
  EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
  std::vector<std::string> events;
  for (const std::string& line : splitLines(result.out)) {
    std::istringstream in(line);
    std::string f, frame;
    in >> f >> frame;
    std::string rest;
    std::getline(in, rest);
    events.push_back(rest.substr(1));
  }
  return events;
}

// Only the lines that begin with one of the given words.
std::vector<std::string> only(const std::vector<std::string>& lines,
                              std::initializer_list<std::string> words) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    for (const std::string& w : words)
      if (l == w || l.rfind(w + " ", 0) == 0) out.push_back(l);
  return out;
}

// Each keyboard screen clicks as it starts (the selected bank-A switch): on the way into black-key mode
// handles 1 and 2, so the notes there start at 3.
const std::string kIntoBlackKeys = "frames 1\ntap siyah_tus_kapali\nframes 1\ntap bemol_ac\nframes 1\n";

// The middle of each black key's rectangle on `room261_siyah`, do# and sol#.
const std::string kTouchDoSharp = "tap 123 360\n";
const std::string kTouchSolSharp = "tap 363 360\n";

TEST(BlackKeyMode, TheModeButtonsLeadThroughTheChooserAndBack) {
  const std::string state = "print screen\nprint global siyahlar\nprint count cal_siyah\n";
  auto lines =
      run("frames 1\n" + state + "tap siyah_tus_kapali\nframes 1\n" + state + "tap bemol_ac\nframes 1\n" +
          state + "tap siyah_tus_acik\nframes 1\n" + state + "tap bemol_kapa\nframes 1\n" + state);
  EXPECT_EQ(only(lines, {"screen", "global", "count"}),
            (std::vector<std::string>{
                "screen room261",  // entered
                "screen room261",
                "global siyahlar 0",
                "count cal_siyah 0",           // off
                "screen bemol_diyez_ac_kapa",  // entered
                "screen bemol_diyez_ac_kapa",
                "global siyahlar 0",
                "count cal_siyah 0",     // choosing
                "screen room261_siyah",  // entered
                "screen room261_siyah",
                "global siyahlar 1",
                "count cal_siyah 1",           // on
                "screen bemol_diyez_ac_kapa",  // entered
                "screen bemol_diyez_ac_kapa",
                "global siyahlar 0",
                "count cal_siyah 0",  // choosing again
                "screen room261",     // entered
                "screen room261",
                "global siyahlar 0",
                "count cal_siyah 0",  // off again
            }));
}

TEST(BlackKeyMode, TheWhiteKeyboardNeverSoundsTheBlackKeyCodes) {
  std::string script = "frames 1\n";
  for (int code = 112; code <= 120; ++code)
    script +=
        "key " + std::to_string(code) + " down\nframes 1\nkey " + std::to_string(code) + " up\nframes 1\n";
  EXPECT_EQ(only(run(script), {"play", "rate"}),
            std::vector<std::string>{"play dugme_ses prio=1 loop=0 handle=1"});
}

TEST(BlackKeyMode, TheDefaultVoiceRaisesDoAndSolByTheirFactors) {
  auto lines = run(kIntoBlackKeys + kTouchDoSharp + kTouchSolSharp);
  EXPECT_EQ(
      only(lines, {"play", "rate"}),
      (std::vector<std::string>{"play dugme_ses prio=1 loop=0 handle=1",
                                "play dugme_ses prio=1 loop=0 handle=2", "play e_do prio=1 loop=0 handle=3",
                                "rate 3 1.05", "play e_sol prio=1 loop=0 handle=4", "rate 4 1.04"}));
}

TEST(BlackKeyMode, AMonophonicVoicesBlackKeyCutsItsWhiteNotes) {
  auto lines = run(kIntoBlackKeys + "set global nota 1\nkey 96 down\nframes 1\nkey 96 up\nframes 1\n" +
                   kTouchSolSharp + "print global yanki\n");
  auto sound = only(lines, {"play", "stop", "rate", "global"});
  // Every black key of voice 1 stops the whole set first, so the white do ends before sol# starts.
  auto playDo = std::find(sound.begin(), sound.end(), "play kavakk_do prio=1 loop=0 handle=3");
  ASSERT_NE(playDo, sound.end());
  auto stopDo = std::find(playDo, sound.end(), "stop kavakk_do");
  auto playSol = std::find(playDo, sound.end(), "play kavakk_sol prio=1 loop=0 handle=4");
  ASSERT_NE(stopDo, sound.end());
  ASSERT_NE(playSol, sound.end());
  EXPECT_TRUE(stopDo < playSol);
  EXPECT_EQ(
      std::vector<std::string>(playSol, sound.end()),
      (std::vector<std::string>{"play kavakk_sol prio=1 loop=0 handle=4", "rate 4 1.04", "global yanki 4"}));
}

TEST(BlackKeyMode, ALayeredVoicePlaysLayerAThenBAndLeavesBInYanki) {
  auto lines = run(kIntoBlackKeys + "set global nota 26\n" + kTouchDoSharp + "print global yanki\n");
  EXPECT_EQ(only(lines, {"play", "rate", "global"}),
            (std::vector<std::string>{"play dugme_ses prio=1 loop=0 handle=1",
                                      "play dugme_ses prio=1 loop=0 handle=2",
                                      "play kelmankalindo prio=1 loop=0 handle=3", "rate 3 1.05",
                                      "play e_do prio=1 loop=0 handle=4", "rate 4 1.05", "global yanki 4"}));
}

TEST(BlackKeyMode, AModeButtonPressStopsEverySoundBeforeTheChooser) {
  auto lines = run(kIntoBlackKeys + kTouchDoSharp + "tap 95 440\ntap siyah_tus_acik\nframes 1\n");
  auto tail = only(lines, {"play", "stopall", "screen"});
  EXPECT_EQ(std::vector<std::string>(tail.end() - 4, tail.end()),
            (std::vector<std::string>{"play e_do prio=1 loop=0 handle=3", "play e_do prio=1 loop=0 handle=4",
                                      "stopall", "screen bemol_diyez_ac_kapa"}));
}

}  // namespace
}  // namespace velmo::testing
